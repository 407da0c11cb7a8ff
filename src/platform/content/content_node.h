#pragma once
// Reading our JSON data files (levels, tables, tuning) with errors that say
// where the fault is: `file: place: what was expected`, for example
//   data/levels/level07.json: objects[3].totalCount: expected a number
//
// Rules
//  - A node is a value inside a loaded file together with its place in it;
//    nodes share the file's document, so they stay valid after the file object.
//  - Every accessor either returns a value of the asked type or throws
//    ContentError with one line naming the file, the place and the fault.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/math.h"

namespace engine {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ContentNode {
 public:
  // Reads and parses a file, a regular one of at most 4 MB (ContentFiles says
  // how a content folder's files are bounded); `shownAs` is the name used in error lines.
  static ContentNode load(const std::filesystem::path& path, const std::string& shownAs);
  static ContentNode parse(std::string_view text, const std::string& shownAs);

  const std::string& file() const { return file_; }
  const std::string& place() const { return place_; }  // "objects[3].Total_Count"; empty at the top
  const nlohmann::json& json() const { return *value_; }

  // Objects
  bool has(std::string_view key) const;           // an object holding that field
  ContentNode field(std::string_view key) const;  // the field; "missing" when absent

  // Arrays
  std::size_t size() const;                 // element count; expects an array
  ContentNode at(std::size_t index) const;  // one element
  std::vector<ContentNode> items() const;   // every element

  // Values
  int integer() const;       // a whole number that fits 32 bits
  float number() const;      // any number a float holds (not beyond its range)
  bool flag() const;         // true or false
  std::string text() const;  // a string
  Vec3 vec3() const;         // [x, y, z]

  // Shorthands for a field of this object
  int integer(std::string_view key) const { return field(key).integer(); }
  float number(std::string_view key) const { return field(key).number(); }
  bool flag(std::string_view key) const { return field(key).flag(); }
  std::string text(std::string_view key) const { return field(key).text(); }
  Vec3 vec3(std::string_view key) const { return field(key).vec3(); }

  [[noreturn]] void fail(std::string_view what) const;  // throws `file: place: what`

 private:
  ContentNode(std::shared_ptr<const nlohmann::json> document, const nlohmann::json& value, std::string file,
              std::string place);
  void expectObject() const;

  std::shared_ptr<const nlohmann::json> document_;
  const nlohmann::json* value_;
  std::string file_;
  std::string place_;
};

}  // namespace engine
