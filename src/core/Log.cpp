/*
 * Copies console messages into a text file through one stream that stays open until the
 * application quits. `Init` opens the file first and then subscribes to the console, whose
 * messages reach the writer one by one.
 */
#include "core/Log.h"

#include "core/ApplicationManager.h"
#include "core/persistence/FileTool.h"
#include "core/persistence/PathTool.h"
#include "engine/base/Console.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"

#include <fmt/format.h>
#include <fstream>
#include <utility>

namespace game::Log {
namespace {

constexpr std::size_t kSeparatorLength = 117;

struct LogInfo {
    std::string m_logContent;
    std::string m_logTrack;
    Severity m_logType;
};

std::string FilePath() {
    // The device name becomes part of a file name, where a slash would start a new folder and a
    // zero character would cut the path short.
    std::string device = Device::Name();
    std::ranges::replace(device, '/', '_');
    std::ranges::replace(device, '\0', '_');
    const CalendarTime now = Clock::LocalNow();
    const std::string name = fmt::format("{}_Android_{}_{}{}{}#{}_{}_{}", Device::kProductName, device, now.year,
                                         now.month, now.day, now.hour, now.minute, now.second);
    return PathTool::GetAbsolutePath(ResLoadLocation::Persistent, PathTool::GetRelativelyPath("Log", name, "txt"));
}

/// Writes the log file, on the caller's thread.
class LogOutPutThread {
public:
    void Init() {
        ApplicationManager::s_OnApplicationQuit.Add([this] { Close(); });
        try {
            const std::string path = FilePath();
            FileTool::CreatFilePath(path);
            m_logWriter.open(path);
            // A file stream reports a failed opening through its state and does not throw by
            // default. The check sends that failure to the handler below, so the game goes on
            // without a log file.
            if (!m_logWriter) throw std::runtime_error("Cannot open " + path);
        } catch (const std::runtime_error& error) {
            Console::Error(fmt::format("LogOutPutThread Init Exception:{}", error.what()));
        }
    }

    void Log(const LogInfo& log) {
        // After a failed opening or after `Close`, messages are dropped silently.
        if (!m_logWriter.is_open()) return;
        std::string entry = fmt::format("{}\t{}\n", Clock::LocalNow().Format("%Y/%m/%d %H:%M:%S"), log.m_logContent);
        // Errors and exceptions are framed by two separator lines, with the track between the
        // message and the closing one.
        if (log.m_logType == Severity::Error || log.m_logType == Severity::Exception)
            entry = fmt::format("{0}\n{1}\n{2}\n{0}\n", std::string(kSeparatorLength, '-'), entry, log.m_logTrack);
        // Flushed after each entry, so that a crash does not lose messages still held in the
        // stream's buffer.
        m_logWriter << entry << std::flush;
    }

    void Close() { m_logWriter.close(); }

private:
    std::ofstream m_logWriter;
};

LogOutPutThread s_LogOutPutThread;

} // namespace

void Init(bool isOpenLog) {
    // Decided once a run: opening the file again would fail on the open stream and leave it failed, and a second
    // subscription would write every message twice.
    static bool decided = false;
    if (std::exchange(decided, true)) return;
    // Applied in both cases, before the early return, because switching the log off must also
    // reach the console.
    Console::SetEnabled(isOpenLog);
    if (!isOpenLog) return;
    s_LogOutPutThread.Init();
    Console::Logged().Add([](Severity severity, const std::string& message) {
        // The engine supplies no stack traces.
        s_LogOutPutThread.Log({message, "", severity});
    });
}

} // namespace game::Log
