import { useEffect, useState } from "react";
import { useThesis } from "../core/useThesis";
import { DialogHost } from "./Dialogs";
import { useUiLanguage } from "./i18n";
import { SettingsDialog } from "./SettingsDialog";
import { ThesisScreen } from "./ThesisScreen";
import { Toasts } from "./Toasts";
import { TopBar } from "./TopBar";
import { Welcome } from "./Welcome";
import { windowTitle } from "./windowTitle";

function useWindowTitle(): void {
  const open = useThesis((s) => s.project !== null);
  const title = useThesis((s) => s.project?.meta.title ?? "");
  const dirty = useThesis((s) => s.dirty);
  useEffect(() => {
    document.title = windowTitle(open ? title : null, dirty);
  }, [open, title, dirty]);
}

export function App() {
  // Subscribing here redraws the whole frame, and so every text, on a language change.
  useUiLanguage((s) => s.version);
  useWindowTitle();
  const [settingsOpen, setSettingsOpen] = useState(false);
  const open = useThesis((s) => s.project !== null);
  return (
    <div className="app">
      <TopBar onOpenSettings={() => setSettingsOpen(true)} />
      {open ? <ThesisScreen /> : <Welcome />}
      {settingsOpen && <SettingsDialog onClose={() => setSettingsOpen(false)} />}
      <DialogHost />
      <Toasts />
    </div>
  );
}
