// The entry points that libFuzzer calls. It ignores options with two dashes, which leaves those to us:
//   --target=NAME   which one to run; without it, the names are listed
//   --seeds=FOLDER  writes the target's seeds there first
//   --heap          prints the bytes in use after each input, for scripts/fuzz --check-memory
//   --keep=BYTES    keeps that much more after each input: a leak planted to show that the check finds one

#include "target.h"

#include "platform/files.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <vector>

// The address sanitizer's count of the bytes that the program holds; only the fuzz preset links this file.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace tessellor;

/// How much one change may lengthen a string of bytes.
constexpr qsizetype MOST_GROWTH = 128;

/// Never destroyed: a target may hold an app of its own, which would otherwise end after some of Qt's statics at exit.
fuzz::Target* target = nullptr;

bool reportsHeap = false;
std::size_t bytesKept = 0;
std::vector<std::unique_ptr<char[]>> kept;

QString option(const QString& name) {
    return QCoreApplication::arguments().filter(name).value(0).mid(name.size());
}

QByteArray bytesAt(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

QByteArray mutateBytes(QByteArray bytes) {
    const qsizetype size = bytes.size();
    bytes.append(MOST_GROWTH, '\0');
    return bytes.left(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
}

} // namespace

// Qt's libraries keep no frame pointers, so the address sanitizer's quick stack walk picks up stray words through them:
// nearly every allocation and release records a stack never seen before, and the sanitizer keeps each for good, which
// made a run grow by some 40 MB every thousand inputs. Without those stacks a run stays where the quarantine leaves it.
// ASAN_OPTIONS still has the last word: replay a finding with
// ASAN_OPTIONS=malloc_context_size=30:fast_unwind_on_malloc=0 to see where its memory was taken and given back.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=0";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The tests' time zone, so that they replay a finding exactly.
    qputenv("TZ", "America/New_York");
    tzset();
    static const QCoreApplication application(*argc, *argv);

    target = fuzz::makeTarget(option("--target=").toStdString()).release();
    if (!target) {
        for (const std::string& name : fuzz::targetNames())
            std::cout << name << '\n';
        std::exit(option("--target=").isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    reportsHeap = QCoreApplication::arguments().contains("--heap");
    bytesKept = option("--keep=").toULongLong();
    if (const QString folder = option("--seeds="); !folder.isEmpty()) {
        for (int number = 0; const QByteArray& seed : target->seeds()) {
            if (!writeFile(folder + "/seed-" + QString::number(++number), seed))
                std::exit(EXIT_FAILURE);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->run(bytesAt(data, size));
    if (bytesKept > 0) {
        // Written to, so that the pages are really taken.
        kept.push_back(std::make_unique<char[]>(bytesKept));
        std::fill_n(kept.back().get(), bytesKept, '\1');
    }
    if (reportsHeap)
        std::cerr << "heap: " << __sanitizer_get_current_allocated_bytes() << '\n';
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    fuzz::Dice dice(seed);
    const QByteArray input = target->mutate(bytesAt(data, size), dice, mutateBytes).left(maxSize);
    std::ranges::copy(input, data);
    return input.size();
}
