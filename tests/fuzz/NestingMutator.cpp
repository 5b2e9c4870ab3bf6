// libFuzzer's own mutations change bytes, which seldom keeps brackets balanced,
// so on their own they never nest a value much deeper than the seeds do. One
// mutation in four puts a value inside more brackets instead.
#include "JsonNesting.h"
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace vorlentia;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    std::minstd_rand random(seed);
    if (random() % 4 != 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    const std::string nested =
        NestDeeper({reinterpret_cast<const char*>(data), size}, maxSize, random);
    std::memcpy(data, nested.data(), nested.size());
    return nested.size();
}
