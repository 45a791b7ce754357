#pragma once

#include <string>
#include <string_view>

/// Paths as users type them and as the hand-off files hold them: "C:\DATA\SITE.RAN".
/// Files tells what they stand for; these only work on the text.
namespace korvane {

/// "SITE.RAN"
std::string FileNameOf(std::string_view path);

/// "SITE"
std::string BaseNameOf(std::string_view path);

/// "RAN", in the case it has; empty when there is none.
std::string ExtensionOf(std::string_view path);

/// "C:\DATA\", with its separator; empty for a bare name.
std::string DirectoryOf(std::string_view path);

/// The path of a partner file: the same directory and base name, another extension.
std::string WithExtension(std::string_view path, std::string_view extension);

/// "site.RAN" for "site.ran"
std::string WithUpperExtension(std::string_view path);

/// A typed directory with a separator at its end; an empty one becomes "\".
std::string WithSeparator(std::string_view directory);

}  // namespace korvane
