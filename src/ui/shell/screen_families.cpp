// Each family of screens offers one install function in a fixed header; the families
// are installed in the order of the work flow.
#include "ui/shell/screen_families.h"

#include "ui/shell/session.h"

#if __has_include("ui/wizard/install_wizard.h")
#include "ui/wizard/install_wizard.h"
#define VEXA_HAVE_WIZARD 1
#endif
#if __has_include("ui/preview/install_preview.h")
#include "ui/preview/install_preview.h"
#define VEXA_HAVE_PREVIEW 1
#endif
#if __has_include("ui/setup/install_setup.h")
#include "ui/setup/install_setup.h"
#define VEXA_HAVE_SETUP 1
#endif
#if __has_include("ui/slopeview/install_slopeview.h")
#include "ui/slopeview/install_slopeview.h"
#define VEXA_HAVE_SLOPEVIEW 1
#endif
#if __has_include("ui/results/install_results.h")
#include "ui/results/install_results.h"
#define VEXA_HAVE_RESULTS 1
#endif
#if __has_include("ui/graphs/install_graphs.h")
#include "ui/graphs/install_graphs.h"
#define VEXA_HAVE_GRAPHS 1
#endif
#if __has_include("ui/final/install_final.h")
#include "ui/final/install_final.h"
#define VEXA_HAVE_FINAL 1
#endif
#if __has_include("ui/printing/install_printing.h")
#include "ui/printing/install_printing.h"
#define VEXA_HAVE_PRINTING 1
#endif

namespace vexa {

void installScreenFamilies(Session& session)
{
#ifdef VEXA_HAVE_WIZARD
    installWizardScreens(session);
#endif
#ifdef VEXA_HAVE_PREVIEW
    installPreviewScreens(session);
#endif
#ifdef VEXA_HAVE_SETUP
    installSetupScreens(session);
#endif
#ifdef VEXA_HAVE_SLOPEVIEW
    installSlopeViewScreens(session);
#endif
#ifdef VEXA_HAVE_RESULTS
    installResultScreens(session);
#endif
#ifdef VEXA_HAVE_GRAPHS
    installGraphScreens(session);
#endif
#ifdef VEXA_HAVE_FINAL
    installFinalScreens(session);
#endif
#ifdef VEXA_HAVE_PRINTING
    installPrinting(session);
#endif
    (void)session;
}

} // namespace vexa
