#pragma once
// The control factory (control type -> creator that builds a control from a layout record, adds
// it to its parent and hands it to the parent to own) and the view factory (view id -> new page
// or dialog). Both are filled at start-up by ControlFactoryCreator::Register(); each subsystem
// adds its own controls and pages through RegisterControl / RegisterView, directly or by a
// registrar that Register() runs.

#include "Wnd.h"

#include <loki/Factory.h>
#include <loki/Sequence.h>
#include <loki/Singleton.h>

class CGlobalResourceDescriptor;

typedef CWnd* (*ControlCreatorFn)(CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
typedef CWnd* (*ViewCreatorFn)();

typedef Loki::Seq<CWnd*, int, CGlobalResourceDescriptor&>::Type ControlCreatorArgs;
typedef Loki::Factory<CWnd, int, ControlCreatorArgs> CControlFactory;
typedef Loki::Functor<CWnd*, ControlCreatorArgs> ControlCreatorFunctor;
typedef Loki::Functor<CWnd*> ViewCreatorFunctor;
typedef Loki::Factory<CWnd, int> CViewFactory;

typedef Loki::SingletonHolder<CControlFactory, Loki::CreateUsingNew, Loki::LongevityLifetime::DieAsSmallObjectChild>
    ControlFactorySingleton;
typedef Loki::SingletonHolder<CViewFactory, Loki::CreateUsingNew, Loki::LongevityLifetime::DieAsSmallObjectChild>
    ViewFactorySingleton;

class ControlFactoryCreator
{
public:
    // Fills both factories with every creator known: the core controls, then every registrar
    // that was added. Running it again registers nothing twice.
    static void Register();

    // Register one creator; false when the key already has one (the first stays).
    static bool RegisterControl(int type, ControlCreatorFn creator);
    static bool RegisterView(int viewID, ViewCreatorFn creator);
    template <class TCreator>
    static bool RegisterControl()
    {
        return RegisterControl(TCreator::CLASSID, &TCreator::_create);
    }

    // A later subsystem's registration function, run by Register() (now, when Register() has run).
    typedef void (*Registrar)();
    static void AddRegistrar(Registrar registrar);

    // The factories' CreateObject; both throw the factory's exception ("Unknown Type") for a key
    // with no creator.
    static CWnd* CreateControl(int type, CWnd* parent, int parentID, CGlobalResourceDescriptor& record);
    static CWnd* CreateView(int viewID);
};
