// The Quintrell Editor — the tool's indented JSON, written as it is produced.
#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quintrell::cli {

/// A streaming JSON writer whose text is byte for byte what QJsonDocument::toJson(Indented)
/// makes of the same values: four spaces of indent, "key": value, integers in decimal, texts
/// as UTF-8, and a line feed after the last brace. Keys are written in the order given, so the
/// caller gives each object's keys in alphabetical order, as QJsonObject keeps them. The text
/// goes to `sink` in blocks as it is made, never as one whole document in memory.
class JsonWriter {
 public:
  using Sink = std::function<void(std::string_view utf8)>;
  explicit JsonWriter(Sink sink);

  /// A key is a name of the program's own: ASCII letters, digits and underscores, which need
  /// no escape.
  void key(std::string_view name);
  void integer(long long value);
  void boolean(bool value);
  void null();
  /// A Windows-1252 text.
  void text(std::string_view cp1252);
  void beginObject();
  void endObject();
  void beginArray();
  void endArray();

  /// Ends the document with its line feed and hands the rest of it to the sink.
  void finish();

 private:
  // What goes before a value, a key or an element: the comma, line feed and indent of the
  // layout above (rapidjson's PrettyWriter's, which is Qt's), or ": " between a key and its
  // value.
  void prefix();
  void end(char bracket);
  // Hands the text made so far to the sink once it fills a block.
  void passOnFullBlock();
  // Where the next `most` bytes go: the caller writes at most that many there and moves used_
  // past what it wrote.
  char* room(std::size_t most) {
    if (used_ + most > buffer_.size()) grow(most);
    return buffer_.data() + used_;
  }
  void grow(std::size_t most);
  void put(std::string_view text);

  // One open object or array: for an object, its keys and values so far, counted apart.
  struct Level {
    bool inArray = false;
    int count = 0;
  };

  Sink sink_;
  // The block being made: its text so far is the first used_ bytes.
  std::string buffer_;
  std::size_t used_ = 0;
  std::vector<Level> open_;
  // A text's quotes and escapes, made by rapidjson.
  rapidjson::StringBuffer quoted_;
  rapidjson::Writer<rapidjson::StringBuffer> quoter_;
};

}  // namespace quintrell::cli
