// isupdecode: the workbench's decoder on the command line, for teachers who
// prepare tasks. Decodes hex given as arguments, a text file of hex, or every
// unit of a pcap/pcapng capture with an MTP2 or MTP3 link type.
//
// Exit codes: 0 decoded, 1 decoded but the input has faults (they are listed),
// 2 the input could not be read at all.
#include "capture.h"
#include "isupcodec.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

const char* const kUsage =
    "Использование: isupdecode [--json] [--from-bsn | --from-sio] HEX... | ФАЙЛ | -\n"
    "  HEX    октеты сигнальной единицы (с флагами и CK или без, от BSN или от SIO;\n"
    "         допустимы пробелы, двоеточия и префиксы строк «000:»)\n"
    "  ФАЙЛ   текст с HEX или запись pcap/pcapng (MTP2, MTP2 с псевдозаголовком, MTP3)\n"
    "  -      HEX со стандартного ввода\n"
    "  --json вывод в JSON (по объекту на единицу, одной строкой каждый)\n"
    "Код выхода: 0 разобрано, 1 разобрано, но во входе есть ошибки, 2 вход не прочитан.\n";

int bad(const std::string& why) {
    std::fprintf(stderr, "isupdecode: %s\n", why.c_str());
    return 2;
}

bool isFile(const std::string& p) {
    struct stat st{};
    return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

int main(int argc, char** argv) {
    bool json = false;
    isup::Start start = isup::Start::Auto;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--json") json = true;
        else if (a == "--from-bsn") start = isup::Start::Bsn;
        else if (a == "--from-sio") start = isup::Start::Sio;
        else if (a == "-h" || a == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            std::fputs(kUsage, stderr);
            return bad("неизвестный ключ " + a);
        } else args.push_back(a);
    }
    if (args.empty()) {
        std::fputs(kUsage, stderr);
        return bad("не дано ни сообщения, ни файла");
    }
    int faults = 0;
    long count = 0;
    auto show = [&](const isup::Decoded& d, long number) {
        ++count;
        if (!d.faults.empty()) ++faults;
        if (json) {
            std::string j = isup::toJson(d);
            if (number) j = "{\"unit\":" + std::to_string(number) + "," + j.substr(1);
            std::fwrite(j.data(), 1, j.size(), stdout);
            std::fputc('\n', stdout);
        } else {
            if (number) std::printf("═══ Единица %ld ═══\n", number);
            const std::string t = isup::toText(d);
            std::fwrite(t.data(), 1, t.size(), stdout);
            std::fputc('\n', stdout);
        }
    };
    std::string text;
    if (args.size() == 1 && args[0] == "-") {
        std::ostringstream s;
        s << std::cin.rdbuf();
        text = s.str();
    } else if (args.size() == 1 && isFile(args[0])) {
        if (isup::looksLikeCapture(args[0])) {
            std::string error;
            const bool ok = isup::readCapture(args[0], [&](const isup::CapturedUnit& u) {
                show(isup::decode(u.octets, start == isup::Start::Auto ? u.start : start), u.number);
            }, error);
            if (!ok) return bad(error);
            if (count == 0) return bad("в записи «" + args[0] + "» нет ни одной единицы");
            return faults ? 1 : 0;
        }
        std::ifstream f(args[0], std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        if (!f) return bad("не удалось прочитать «" + args[0] + "»");
        text = s.str();
    } else {
        for (const std::string& a : args) text += a + " ";
    }
    isup::Octets octets;
    std::string error;
    if (!isup::parseHex(text, octets, error)) return bad("вход не разобран: " + error);
    show(isup::decode(octets, start), 0);
    return faults ? 1 : 0;
}
