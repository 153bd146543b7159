#pragma once
// Registers the dialogs that the view factory can create (view ids 117 to 125).
void InstallDialogViews();
