#include "ControlFactory.h"

#include "BitmapButton.h"
#include "Fader.h"
#include "GenericMiniEffectsContainer.h"
#include "GraphControls.h"
#include "ImageListDisplays.h"
#ifdef PELTOSET_HAVE_CHANNEL_STRIPS
#include "InputStripCollectionView.h"
#endif
#ifdef PELTOSET_HAVE_DETAIL_PANEL
#include "LNZChannelDetailView.h"
#endif
#ifdef PELTOSET_HAVE_CONSOLE_EDITOR
#include "LNZConsoleEditorView.h"
#endif
#include "Meters.h"
#include "GlobalResourceDescriptor.h"
#include "GridControl.h"
#include "ListBox.h"
#include "Menu.h"
#include "MultiLineTextBox.h"
#include "RotaryPot.h"
#include "RoutingAndAnimationControls.h"
#include "SuperBitmapButton.h"
#include "TextAndPictureControls.h"
#include "TextBox.h"
#include "ValueControls.h"

#include <cstdio>
#include <exception>
#include <vector>

namespace
{
std::vector<ControlFactoryCreator::Registrar>& Registrars()
{
    static std::vector<ControlFactoryCreator::Registrar> list;
    return list;
}
bool g_bRegistered = false;

void RegisterCoreControls()
{
    ControlFactoryCreator::RegisterControl<RotaryPotCreator>();
    ControlFactoryCreator::RegisterControl<UpDownBitmapButtonControlCreator>();
    ControlFactoryCreator::RegisterControl<SmallFaderControlCreator>();
    ControlFactoryCreator::RegisterControl<IntegerButtonControlCreator>();
    ControlFactoryCreator::RegisterControl<BitmapFaderControlCreator>();
    ControlFactoryCreator::RegisterControl<UpDownBitmapButtonControlPathForcedCreator>();
    ControlFactoryCreator::RegisterControl<UpDownHighlightBitmapButtonControlCreator>();
    ControlFactoryCreator::RegisterControl<BitmapFaderRotaryControlCreator>();
    ControlFactoryCreator::RegisterControl<GenericSuperBitmapButtonCreator>();
    ControlFactoryCreator::RegisterControl<BackwardNavigationButtonCreator>();
    ControlFactoryCreator::RegisterControl<ForwardNavigationButtonCreator>();
}

// Meters, value displays, texts, tabs, pictures, value and colour controls, the chart.
void RegisterDisplayControls()
{
    ControlFactoryCreator::RegisterControl<IntegerDisplayControlCreator>();
    ControlFactoryCreator::RegisterControl<SwitchDisplayControlCreator>();
    ControlFactoryCreator::RegisterControl<FloatDisplayControlCreator>();
    ControlFactoryCreator::RegisterControl<ColourPickCreator>();
    ControlFactoryCreator::RegisterControl<TavikMeterControlCreator>();
    ControlFactoryCreator::RegisterControl<TavikVUMeterControlCreator>();
    ControlFactoryCreator::RegisterControl<BitmapDisplayControlCreator>();
    ControlFactoryCreator::RegisterControl<StaticColourTextBoxControlCreator>();
    ControlFactoryCreator::RegisterControl<ZevMeterControlCreator>();
    ControlFactoryCreator::RegisterControl<StaticTextBoxControlCreator>();
    ControlFactoryCreator::RegisterControl<GenericMeterControlCreator>();
    ControlFactoryCreator::RegisterControl<FloatButtonControlCreator>();
    ControlFactoryCreator::RegisterControl<ByteDisplayControlCreator>();
    ControlFactoryCreator::RegisterControl<SpinnerControlCreator>();
    ControlFactoryCreator::RegisterControl<FloatComparisonControlCreator>();
    ControlFactoryCreator::RegisterControl<ChartControlCreator>();
    ControlFactoryCreator::RegisterControl<StaticInternationalTextBoxControlCreator>();
    ControlFactoryCreator::RegisterControl<GenericTabControlCreator>();
    ControlFactoryCreator::RegisterControl<ProgressBarControlCreator>();
    ControlFactoryCreator::RegisterControl<ColourDisplayControlCreator>();
    ControlFactoryCreator::RegisterControl<MiniColourDisplayControlCreator>();
    ControlFactoryCreator::RegisterControl<NRTStatusBarControlCreator>();
    ControlFactoryCreator::RegisterControl<SpinnerControlCreatorWithIMG>();
    ControlFactoryCreator::RegisterControl<ByteDisplayNonUniformScaleControlCreator>();
    ControlFactoryCreator::RegisterControl<CustomMeterControlCreator>();
    ControlFactoryCreator::RegisterControl<CustomMeterNonUniformScaleControlCreator>();
    ControlFactoryCreator::RegisterControl<ByteDisplayNonUniformXYScaleControlCreator>();
    ControlFactoryCreator::RegisterControl<NumberSpriteCreator>();
}

// Graph controls, the routing display, the animation and the amplitude scroller.
void RegisterGraphAndRoutingAndAnimationControls()
{
    ControlFactoryCreator::RegisterControl<AnimationControlCreator>();
    ControlFactoryCreator::RegisterControl<RoutingDisplayControlCreator>();
    ControlFactoryCreator::RegisterControl<SurroundPannerControlCreator>();
    ControlFactoryCreator::RegisterControl<CrossFadeGraphControlCreator>();
    ControlFactoryCreator::RegisterControl<DynamicEQGraphControlCreator>();
    ControlFactoryCreator::RegisterControl<SmartDynamics2DControlCreator>();
    ControlFactoryCreator::RegisterControl<CircularSliderControlCreator>();
    ControlFactoryCreator::RegisterControl<GraphControlPointCreator>();
    ControlFactoryCreator::RegisterControl<SpectrumAmplitudeScrollerCreator>();
    ControlFactoryCreator::RegisterControl<GenericMiniEffectsContainerControlCreator>();
}

// Lists, grids, pop-up menus and text entry.
void RegisterListControls()
{
    ControlFactoryCreator::RegisterControl<DropDownListControlCreator>();
    ControlFactoryCreator::RegisterControl<EditBoxControlCreator>();
    ControlFactoryCreator::RegisterControl<DropDownListControlEx1Creator>();
    ControlFactoryCreator::RegisterControl<RegularListControlCreator>();
    ControlFactoryCreator::RegisterControl<EditBoxPathForcedControlCreator>();
    ControlFactoryCreator::RegisterControl<DropDownListControlInsertCreator>();
    ControlFactoryCreator::RegisterControl<GridControlCreator>();
    ControlFactoryCreator::RegisterControl<MultiLineEditBoxControlCreator>();
    ControlFactoryCreator::RegisterControl<DropDownListControlOutCreator>();
    ControlFactoryCreator::RegisterControl<CMenuCreator>();
}
}  // namespace

bool ControlFactoryCreator::RegisterControl(int type, ControlCreatorFn creator)
{
    return ControlFactorySingleton::Instance().Register(type, ControlCreatorFunctor(creator));
}

bool ControlFactoryCreator::RegisterView(int viewID, ViewCreatorFn creator)
{
    return ViewFactorySingleton::Instance().Register(viewID, ViewCreatorFunctor(creator));
}

void ControlFactoryCreator::AddRegistrar(Registrar registrar)
{
    Registrars().push_back(registrar);
    if (g_bRegistered)
        registrar();
}

void ControlFactoryCreator::Register()
{
    RegisterCoreControls();
    RegisterDisplayControls();
    RegisterGraphAndRoutingAndAnimationControls();
    RegisterListControls();
#ifdef PELTOSET_HAVE_CHANNEL_STRIPS
    RegisterInputStripPage();
#endif
#ifdef PELTOSET_HAVE_DETAIL_PANEL
    RegisterChannelDetailPanel();
#endif
#ifdef PELTOSET_HAVE_CONSOLE_EDITOR
    RegisterConsoleEditorView();
#endif
    for (Registrar registrar : Registrars())
        registrar();
    g_bRegistered = true;
}

CWnd* ControlFactoryCreator::CreateControl(int type, CWnd* parent, int parentID, CGlobalResourceDescriptor& record)
{
    return ControlFactorySingleton::Instance().CreateObject(type, parent, parentID, record);
}

CWnd* ControlFactoryCreator::CreateView(int viewID) { return ViewFactorySingleton::Instance().CreateObject(viewID); }

void CWnd::AddWndDynamicResources(int parentID)
{
    ForEachLayoutRecordOfParent(*GetGlobalResourceList(), parentID,
                                [this, parentID](long type, CGlobalResourceDescriptor& record) {
                                    try
                                    {
                                        ControlFactoryCreator::CreateControl(static_cast<int>(type), this, parentID,
                                                                             record);
                                    }
                                    catch (const std::exception& e)
                                    {
                                        std::printf("\n%s\n", e.what());
                                    }
                                });
}
