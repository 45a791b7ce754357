/*
 * Turns values into raw bytes and back, with no tags or lengths between them. A reader must
 * therefore take the fields in the order and with the types in which AppendBytes wrote them.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/failure.h"

/// Binary records, field by field.
namespace korvane {

static_assert(std::endian::native == std::endian::little,
              "Files hold their numbers with the least significant byte first");

template <typename T>
concept PlainValue = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

template <PlainValue T>
void AppendBytes(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Takes fields from the front of some bytes. Throws Failure when they run out.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }

  std::string_view Take(std::size_t count) {
    if (count > rest_.size()) throw Failure("The data are cut short");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  template <PlainValue T>
  T Read() {
    T value;
    // Copied, not cast, because a field may start at an address that does not suit its type.
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

 private:
  std::string_view rest_;
};

}  // namespace korvane
