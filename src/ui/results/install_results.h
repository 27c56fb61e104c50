// The result, graph and final options screens plug into the shell here.
#pragma once

namespace vexa {

class ResultPresenter;
class Session;

// Creates the result pages of the session and plugs them into the shell: the
// results file handler, the slope view's "View Results", the reset (see
// result_presenter.h). A second call gives the installed presenter.
ResultPresenter& installResultScreens(Session& session);

} // namespace vexa
