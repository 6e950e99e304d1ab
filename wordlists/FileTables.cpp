// The two file tables. The names follow no pattern: the tables are the only link.
#include "FileTables.h"

#include <array>
#include <stdexcept>

namespace wordlists {

namespace {
constexpr std::array<const char*, kLengthSlots> kLengthFiles = {
    "Dll\\ende.dat", "Dll\\dutr.dat", "Dll\\taqu.dat", "Dll\\veci.dat", "Dll\\bosi.dat",
    "Dll\\axse.dat", "Dll\\eshu.dat", "Dll\\usne.dat", "Dll\\rodi.dat", "Dll\\inon.dat",
    "Dll\\dudo.dat", "Dll\\catr.dat", "Dll\\gqua.dat", "Dll\\oqui.dat", "Dll\\ssei.dat",
    "Dll\\vdis.dat", "Dll\\dish.dat", "Dll\\disn.dat", "Dll\\grve.dat", "Dll\\frvu.dat",
    "Dll\\drvd.dat",
};

constexpr std::array<const char*, 26> kLetterFiles = {
    "Dll\\_bad.dat", "Dll\\_bbh.dat", "Dll\\_bcv.dat", "Dll\\_bdg.dat", "Dll\\_bea.dat",
    "Dll\\_bfq.dat", "Dll\\_bgg.dat", "Dll\\_bhj.dat", "Dll\\_bio.dat", "Dll\\_bjk.dat",
    "Dll\\_bku.dat", "Dll\\_bll.dat", "Dll\\_bmp.dat", "Dll\\_bnu.dat", "Dll\\_bop.dat",
    "Dll\\_bpi.dat", "Dll\\_bqu.dat", "Dll\\_brd.dat", "Dll\\_bsz.dat", "Dll\\_btw.dat",
    "Dll\\_buy.dat", "Dll\\_bvc.dat", "Dll\\_bwx.dat", "Dll\\_bxi.dat", "Dll\\_byt.dat",
    "Dll\\_bza.dat",
};
} // namespace

QString lengthListName(int slot) {
    if (slot < 0 || slot >= kLengthSlots)
        throw std::out_of_range("length-list slot out of range");
    return QString::fromLatin1(kLengthFiles[static_cast<size_t>(slot)]);
}

QString letterListName(char letter) {
    if (letter < 'A' || letter > 'Z')
        throw std::out_of_range("letter out of range");
    return QString::fromLatin1(kLetterFiles[static_cast<size_t>(letter - 'A')]);
}

} // namespace wordlists
