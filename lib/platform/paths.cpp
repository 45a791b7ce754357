/*
 * Splits and rebuilds paths as plain text, with everything resting on DirectoryOf: what follows
 * the last separator is the name, so a point in a directory never starts an extension.
 */
#include "platform/paths.h"

#include "text/strings.h"

namespace korvane {

std::string FileNameOf(std::string_view path) {
  return std::string(path.substr(DirectoryOf(path).size()));
}

std::string BaseNameOf(std::string_view path) {
  const std::string name = FileNameOf(path);
  return name.substr(0, name.rfind('.'));
}

std::string ExtensionOf(std::string_view path) {
  const std::string name = FileNameOf(path);
  const std::size_t point = name.rfind('.');
  return point == std::string::npos ? "" : name.substr(point + 1);
}

std::string DirectoryOf(std::string_view path) {
  // Without a separator, npos + 1 wraps round to 0 and the directory is empty.
  return std::string(path.substr(0, path.find_last_of("\\/") + 1));
}

std::string WithExtension(std::string_view path, std::string_view extension) {
  return (DirectoryOf(path) + BaseNameOf(path) + ".").append(extension);
}

std::string WithUpperExtension(std::string_view path) {
  return WithExtension(path, Upper(ExtensionOf(path)));
}

std::string WithSeparator(std::string_view directory) {
  std::string text(directory);
  if (text.ends_with('\\') || text.ends_with('/')) return text;
  // Follows the separator already used in the text.
  return text + (text.find('/') == std::string::npos ? '\\' : '/');
}

}  // namespace korvane
