/*
 * Sends lines to standard error through a single logger and counts the errors among them.
 */
#include "engine/system/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine::Log {
namespace {

int errorCount = 0;

}  // namespace

void Write(Level level, std::string_view line) {
    // Made at the first call; this sink takes no lock, so threads must not log at once.
    static spdlog::logger logger("kolvarin", std::make_shared<spdlog::sinks::stderr_sink_st>());
    if (level == Level::Error) ++errorCount;
    logger.log(level == Level::Error ? spdlog::level::err : spdlog::level::info, line);
}

int ErrorCount() {
    return errorCount;
}

void ResetErrorCount() {
    errorCount = 0;
}

}  // namespace engine::Log
