import { useState } from "react";
import { useUiLanguage } from "./i18n";
import { SettingsDialog } from "./SettingsDialog";
import { Toasts } from "./Toasts";
import { TopBar } from "./TopBar";
import { Welcome } from "./Welcome";

export function App() {
  // Subscribing here redraws the whole frame, and so every text, on a language change.
  useUiLanguage((s) => s.version);
  const [settingsOpen, setSettingsOpen] = useState(false);
  return (
    <div className="app">
      <TopBar onOpenSettings={() => setSettingsOpen(true)} />
      <Welcome />
      {settingsOpen && <SettingsDialog onClose={() => setSettingsOpen(false)} />}
      <Toasts />
    </div>
  );
}
