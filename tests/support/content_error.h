#pragma once
// The check every reader of design files shares: bad content is refused with
// exactly the one-line error expected.

#include <string>

#include <gtest/gtest.h>

#include "platform/content/content_node.h"

// Fails when read(text) accepts the text or refuses it with any other message.
template <class Read>
void expectContentError(Read read, const std::string& text, const std::string& error) {
  try {
    read(text);
    ADD_FAILURE() << "accepted " << text << ", expected " << error;
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(std::string(e.what()), error) << text;
  }
}
