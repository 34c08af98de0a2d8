// A translation that marks every text it is asked for: "<" + the source + ">", placeholders
// kept. With it installed, a text shown in English without its marks never went through
// translation, and the nesting of the marks shows which sentence holds which part.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

namespace quorvane::test {

class TMarkingTranslator : public QTranslator {
public:
    TMarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~TMarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    TMarkingTranslator(const TMarkingTranslator&) = delete;
    TMarkingTranslator& operator=(const TMarkingTranslator&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(
        const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        return QLatin1Char('<') + QString::fromUtf8(source) + QLatin1Char('>');
    }
};

} // namespace quorvane::test
