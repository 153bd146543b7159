#pragma once
// Modal alert panels of the shell. The program shows them with SDL's message box; tests put a
// panel of their own in its place.

#include <string>
#include <vector>

struct SDL_Window;

struct tAlert
{
    enum enStyle
    {
        enInformational,
        enCritical
    };
    enStyle style = enInformational;
    std::string title;
    std::string message;
    // Left to right as the user reads them; the first is the default (Return), and the one at
    // cancelButton (if any) also answers Escape.
    std::vector<std::string> buttons;
    int cancelButton = -1;
};

class IAlertPanel
{
public:
    virtual ~IAlertPanel() = default;
    // Shows the alert and waits for the user. The index of the chosen button, or -1 when the
    // panel was closed without a choice or could not be shown.
    virtual int Run(const tAlert& alert) = 0;
};

class CSDLAlertPanel : public IAlertPanel
{
public:
    // The panel is modal for the window (null: no parent window).
    explicit CSDLAlertPanel(SDL_Window* parent) : m_pParent(parent) {}
    int Run(const tAlert& alert) override;

private:
    SDL_Window* m_pParent;
};
