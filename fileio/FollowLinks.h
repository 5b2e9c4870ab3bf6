#pragma once
#include <string>

namespace vorlentia {

// The path of the file that `path` names once every symbolic link at its end is
// followed; `path` itself when it is no link. The file need not exist (a link may
// name one that is yet to be made). A chain of more than 40 links throws
// std::runtime_error with IoErrorMessage's text for ELOOP.
std::string FollowLinks(std::string path);

} // namespace vorlentia
