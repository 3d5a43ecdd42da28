// The Quintrell Editor — the tool's indented JSON, written as it is produced.
#pragma once

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <functional>
#include <string_view>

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
  // Hands the text made so far to the sink once it fills a block.
  void passOnFullBlock();

  Sink sink_;
  rapidjson::StringBuffer buffer_;
  rapidjson::PrettyWriter<rapidjson::StringBuffer> writer_;
};

}  // namespace quintrell::cli
