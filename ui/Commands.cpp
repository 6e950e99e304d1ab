// The button-to-command table.
#include "Commands.h"

#include <utility>

namespace ui {

Command commandOf(const QString& buttonName) {
    using lookups::WindowState;
    static const std::pair<const char*, Command> table[] = {
        {"Verif", &WindowState::VerifClick},     {"BitBtn2", &WindowState::BitBtn2Click},
#ifdef VOCABREL_HAS_BitBtn1Click
        {"BitBtn1", &WindowState::BitBtn1Click},
#endif
#ifdef VOCABREL_HAS_VoirClick
        {"Voir", &WindowState::VoirClick},
#endif
#ifdef VOCABREL_HAS_BitBtn3Click
        {"BitBtn3", &WindowState::BitBtn3Click},
#endif
#ifdef VOCABREL_HAS_BitBtn4Click
        {"BitBtn4", &WindowState::BitBtn4Click},
#endif
    };
    for (const auto& [name, command] : table)
        if (buttonName == QLatin1String(name))
            return command;
    return nullptr;
}

} // namespace ui
