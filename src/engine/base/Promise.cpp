/*
 * Turns an error that no handler took into a log line, rethrowing it because an `exception_ptr`
 * can be read only by catching it.
 */
#include "engine/base/Promise.h"

#include "engine/base/Console.h"

#include <fmt/format.h>

namespace engine::promise_detail {

void ReportUnhandled(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& thrown) {
        Console::Error(fmt::format("a promise was rejected and nothing handled it: {}", thrown.what()));
    } catch (...) {
        Console::Error("a promise was rejected and nothing handled it");
    }
}

} // namespace engine::promise_detail
