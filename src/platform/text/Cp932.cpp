#include "platform/text/Cp932.h"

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
        size_t skip = skipAtError;
        if (skipAtError == 2 && inLeft >= 4) {
            // A surrogate pair is one character: drop both halves. A high half
            // without its low half is one broken character of its own, and
            // the character after it keeps its place.
            const auto first = static_cast<unsigned char>(inPtr[1]);
            const auto second = static_cast<unsigned char>(inPtr[3]);
            if (first >= 0xD8 && first <= 0xDB && second >= 0xDC && second <= 0xDF)
                skip = 4;
        }
        if (skip > inLeft)
            skip = inLeft;
        inPtr += skip;
        inLeft -= skip;
        put(replacement);
    }
    out.resize(outPtr - out.data());
    return out;
}

} // namespace

QByteArray Cp932::encode(const QString& text)
{
    return convert(encoder().get(), reinterpret_cast<const char*>(text.utf16()),
                   static_cast<size_t>(text.size()) * 2, 2, QByteArray(1, Replacement), nullptr);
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
    const QByteArray bytes = convert(encoder().get(), reinterpret_cast<const char*>(text.utf16()),
                                     static_cast<size_t>(text.size()) * 2, 2, QByteArray(1, Replacement),
                                     &lossless);
    // Some characters are written as the code page's nearest one (¥ as 0x5C,
    // 〜 as ～, − as －), which reads back as that other character.
    return lossless && decode(bytes) == text;
}
