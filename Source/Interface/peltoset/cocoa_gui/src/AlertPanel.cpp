#include "AlertPanel.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>

#include <cstdio>

int CSDLAlertPanel::Run(const tAlert& alert)
{
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (size_t i = 0; i < alert.buttons.size(); ++i)
    {
        SDL_MessageBoxButtonData button{};
        button.buttonid = static_cast<int>(i);
        button.text = alert.buttons[i].c_str();
        if (i == 0)
            button.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (static_cast<int>(i) == alert.cancelButton)
            button.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        buttons.push_back(button);
    }
    SDL_MessageBoxData box{};
    box.flags = alert.style == tAlert::enCritical ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
#if SDL_VERSION_ATLEAST(2, 0, 12)
    box.flags |= SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
#endif
    box.window = m_pParent;
    box.title = alert.title.c_str();
    box.message = alert.message.c_str();
    box.numbuttons = static_cast<int>(buttons.size());
    box.buttons = buttons.data();
    // The quit signals wait until the user has answered: one arriving in the middle would end
    // the alert's X connection and, with it, the program.
    sigset_t quitSignals, previous;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quitSignals, &previous);
    int chosen = -1;
    const int shown = SDL_ShowMessageBox(&box, &chosen);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (shown != 0)
    {
        std::fprintf(stderr, "Peltoset: the alert \"%s\" could not be shown: %s\n", alert.title.c_str(),
                     SDL_GetError());
        return -1;
    }
    return chosen;
}
