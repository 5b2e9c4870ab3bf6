/*
 * Closes owned descriptors, silently at destruction or throwing through Close.
 */
#include "Descriptor.h"
#include "IoError.h"
#include <cerrno>
#include <unistd.h>

namespace vorlentia {

Descriptor::~Descriptor() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void Descriptor::Close() {
    // The member is -1 before close can fail, so the destructor won't close the number again.
    if (::close(std::exchange(descriptor_, -1)) != 0)
        ThrowIoError(errno);
}

} // namespace vorlentia
