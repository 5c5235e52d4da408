#pragma once

#include <QString>

#include <optional>

namespace tamsel::platform {

// Per-user string values under key paths such as "Software\Korvel".
class UserStrings {
public:
    struct ReadResult {
        QString Value;                // empty when the key or value is missing
        std::optional<QString> Error; // set when the value is not a string
    };

    virtual ~UserStrings() = default;
    virtual ReadResult Read(const QString& keyPath, const QString& valueName) = 0;
    // Creates the key when missing and sets the value; false when it cannot.
    virtual bool Write(const QString& keyPath, const QString& valueName, const QString& text) = 0;
    virtual bool CreateKey(const QString& keyPath) = 0;
};

} // namespace tamsel::platform
