/*
 * Turns JSON text into nodes, each a pointer into one shared document plus the file name and place
 * that its error lines show. field() and at() step down and extend the place, while the typed
 * accessors check the JSON type before converting. A node's refusals go through fail(), which
 * throws.
 */
#include "platform/content/content_node.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/content/content_files.h"

namespace engine {

ContentNode::ContentNode(std::shared_ptr<const nlohmann::json> document, const nlohmann::json& value, std::string file,
                         std::string place)
    : document_(std::move(document)), value_(&value), file_(std::move(file)), place_(std::move(place)) {}

ContentNode ContentNode::load(const std::filesystem::path& path, const std::string& shownAs) {
  return parse(readContentFile(path, shownAs, ContentFiles::kFileBytes), shownAs);
}

ContentNode ContentNode::parse(std::string_view text, const std::string& shownAs) {
  // The last argument turns the parser's exceptions off: malformed text gives a discarded value,
  // tested next, so callers see a ContentError.
  auto document = std::make_shared<nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
  if (document->is_discarded()) throw ContentError(shownAs + ": not valid JSON");
  // Moving the shared pointer below leaves the JSON value where it is, so this reference stays
  // valid.
  const nlohmann::json& root = *document;
  return ContentNode(std::move(document), root, shownAs, "");
}

void ContentNode::fail(std::string_view what) const {
  std::string line = file_ + ": ";
  if (!place_.empty()) line += place_ + ": ";
  line += what;
  throw ContentError(line);
}

void ContentNode::expectObject() const {
  if (!value_->is_object()) fail("expected an object");
}

bool ContentNode::has(std::string_view key) const { return value_->is_object() && value_->contains(key); }

ContentNode ContentNode::field(std::string_view key) const {
  expectObject();
  // Key "totalCount" at place "objects[3]" gives "objects[3].totalCount"; at the top it is the key
  // alone.
  std::string place = place_.empty() ? std::string(key) : place_ + "." + std::string(key);
  auto it = value_->find(key);
  // The temporary node makes the error name the absent field instead of its parent. fail() throws,
  // so the end iterator is never dereferenced.
  if (it == value_->end()) ContentNode(document_, *value_, file_, place).fail("missing");
  return ContentNode(document_, *it, file_, std::move(place));
}

std::size_t ContentNode::size() const {
  if (!value_->is_array()) fail("expected an array");
  return value_->size();
}

ContentNode ContentNode::at(std::size_t index) const {
  // size() runs first, so a value that is not an array is reported as such before its index is
  // judged.
  if (index >= size()) fail("has no element " + std::to_string(index));
  return ContentNode(document_, (*value_)[index], file_, place_ + "[" + std::to_string(index) + "]");
}

std::vector<ContentNode> ContentNode::items() const {
  std::vector<ContentNode> out;
  const std::size_t count = size();
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) out.push_back(at(i));
  return out;
}

int ContentNode::integer() const {
  // The stored type decides, not the value: 3.0 is a floating-point number and is refused.
  if (!value_->is_number_integer()) fail("expected a whole number");
  // Unsigned values are compared as unsigned, since one above the signed 64-bit range would turn
  // negative if read as signed. 3000000000 is refused here, -3000000000 below.
  if (value_->is_number_unsigned()) {
    if (value_->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max()))
      fail("expected a whole number that fits 32 bits");
    return static_cast<int>(value_->get<std::uint64_t>());
  }
  const std::int64_t v = value_->get<std::int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    fail("expected a whole number that fits 32 bits");
  return static_cast<int>(v);
}

float ContentNode::number() const {
  if (!value_->is_number()) fail("expected a number");
  const float value = value_->get<float>();
  // A JSON number can exceed a float's range: 1e39 becomes infinity and is refused here.
  if (!std::isfinite(value)) fail("expected a finite number");
  return value;
}

bool ContentNode::flag() const {
  if (!value_->is_boolean()) fail("expected true or false");
  return value_->get<bool>();
}

std::string ContentNode::text() const {
  if (!value_->is_string()) fail("expected a text");
  return value_->get<std::string>();
}

Vec3 ContentNode::vec3() const {
  if (!value_->is_array() || value_->size() != 3) fail("expected [x, y, z]");
  return Vec3(at(0).number(), at(1).number(), at(2).number());
}

}  // namespace engine
