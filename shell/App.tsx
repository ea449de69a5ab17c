import { useEffect, useState } from "react";
import { useThesis } from "../core/useThesis";
import { DialogHost } from "./Dialogs";
import { fileBridge } from "../core/fileBridge";
import { useLock } from "../core/protection/lockStore";
import { LockDialogs } from "../core/protection/LockDialogs";
import { protection } from "./protection";
import { useUiLanguage } from "../core/useUiLanguage";
import { SettingsDialog } from "./SettingsDialog";
import { ThesisScreen } from "./ThesisScreen";
import { Toasts } from "./Toasts";
import { TopBar } from "./TopBar";
import { Welcome } from "./Welcome";
import { windowTitle } from "./windowTitle";

// Its own component: the unsaved flag flips after every pause in typing and every
// autosave, and only the title needs to hear it, never the whole frame.
function WindowTitle(): null {
  const open = useThesis((s) => s.project !== null);
  const title = useThesis((s) => s.project?.meta.title ?? "");
  const dirty = useThesis((s) => s.dirty);
  useEffect(() => {
    document.title = windowTitle(open ? title : null, dirty);
  }, [open, title, dirty]);
  return null;
}

export function App() {
  // Subscribing here redraws the whole frame, and so every text, on a language change.
  useUiLanguage((s) => s.version);
  const [settingsOpen, setSettingsOpen] = useState(false);
  const open = useThesis((s) => s.project !== null);
  return (
    <div className="app">
      <WindowTitle />
      <TopBar onOpenSettings={() => setSettingsOpen(true)} />
      {open ? <ThesisScreen /> : <Welcome />}
      {settingsOpen && <SettingsDialog onClose={() => setSettingsOpen(false)} />}
      <DialogHost />
      <LockDialogs lock={useLock} actions={protection} files={fileBridge} />
      <Toasts />
    </div>
  );
}
