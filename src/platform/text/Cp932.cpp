#include "platform/text/Cp932.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

namespace {

// QString holds UTF-16 in host order; the converters are opened for little endian.
static_assert(std::endian::native == std::endian::little);

// One converter per direction and thread; iconv handles keep shift state and
// are not shareable between threads.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from))
    {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("code page 932 converter is not available");
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    iconv_t get()
    {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr); // reset state
        return handle_;
    }
private:
    iconv_t handle_;
};

Converter& encoder()
{
    thread_local Converter c("CP932", "UTF-16LE");
    return c;
}

Converter& decoder()
{
    thread_local Converter c("UTF-16LE", "CP932");
    return c;
}

// Runs iconv over the whole input. `skip` tells how many input bytes to
// drop at an invalid sequence; `replacement` is appended in its place.
QByteArray convert(iconv_t cd, const char* in, size_t inLeft, size_t skipAtError,
                   const QByteArray& replacement, bool* lossless)
{
    QByteArray out;
    out.resize(static_cast<qsizetype>(inLeft * 2 + 16));
    char* inPtr = const_cast<char*>(in);
    char* outPtr = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    auto grow = [&] {
        const qsizetype used = outPtr - out.data();
        out.resize(out.size() * 2 + 16);
        outPtr = out.data() + used;
        outLeft = static_cast<size_t>(out.size() - used);
    };
    auto put = [&](const QByteArray& bytes) {
        while (outLeft < static_cast<size_t>(bytes.size()))
            grow();
        memcpy(outPtr, bytes.constData(), static_cast<size_t>(bytes.size()));
        outPtr += bytes.size();
        outLeft -= static_cast<size_t>(bytes.size());
    };
    while (inLeft > 0) {
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            grow();
            continue;
        }
        // EILSEQ (no mapping / bad sequence) or EINVAL (cut-off sequence).
        if (lossless)
            *lossless = false;
        // Surrogates never reach the encoder (writable), so one unit is one character.
        size_t skip = skipAtError;
        if (skip > inLeft)
            skip = inLeft;
        inPtr += skip;
        inLeft -= skip;
        put(replacement);
    }
    out.resize(outPtr - out.data());
    return out;
}

// The code page holds no character beyond U+FFFF, and the converter drops a
// few characters without a trace (U+FEFF, the tags U+E0000..U+E007F): each
// of them, and each half of a broken pair, becomes the replacement here, so
// that every character keeps its place.
QString writable(const QString& text, bool* lossless)
{
    auto dropped = [](QChar c) { return c.isSurrogate() || c.unicode() == 0xFEFF; };
    if (std::none_of(text.begin(), text.end(), dropped))
        return text;
    if (lossless)
        *lossless = false;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!dropped(c)) {
            out += c;
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i; // a pair is one character
        out += QLatin1Char(Cp932::Replacement);
    }
    return out;
}

QByteArray encodeWritable(const QString& text, bool* lossless)
{
    const QString w = writable(text, lossless);
    return convert(encoder().get(), reinterpret_cast<const char*>(w.utf16()), static_cast<size_t>(w.size()) * 2, 2,
                   QByteArray(1, Cp932::Replacement), lossless);
}

} // namespace

QByteArray Cp932::encode(const QString& text)
{
    return encodeWritable(text, nullptr);
}

QString Cp932::decode(const QByteArray& bytes)
{
    static const QByteArray replacement("\xFD\xFF", 2); // U+FFFD in UTF-16LE
    const QByteArray utf16 = convert(decoder().get(), bytes.constData(),
                                     static_cast<size_t>(bytes.size()), 1, replacement, nullptr);
    return QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
}

bool Cp932::canEncode(const QString& text)
{
    bool lossless = true;
    const QByteArray bytes = encodeWritable(text, &lossless);
    // Some characters are written as the code page's nearest one (¥ as 0x5C,
    // 〜 as ～, − as －), which reads back as that other character.
    return lossless && decode(bytes) == text;
}
