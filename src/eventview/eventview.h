// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

class TForm;

// The events view beside a form, for whoever learns how a program made of events works:
// each event of the form's layout as it fires, where it came from and what its handler
// did, with the form held between two events on request. The form itself stays as it
// is; while the view is closed, its events cost a test of one pointer more. How the
// view is shown is the platform's: a window of its own on a desktop, a panel of the
// page in a web browser. One file for the desktops and one for the page, chosen by the
// build.
namespace EventView {

// Offers the view of form's events: F12 in the form's window opens and closes it, and
// open opens it at once, once the form is shown. Nothing where there is no form.
void offer(TForm *form, bool open);

} // namespace EventView
