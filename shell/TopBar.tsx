import { t } from "../base/i18n";
import { LanguagePicker } from "./LanguagePicker";
import { ThemeButton } from "./ThemeButton";

export function TopBar({ onOpenSettings }: { onOpenSettings: () => void }) {
  return (
    <header className="top-bar">
      <span className="brand">Folium</span>
      <div className="top-bar-tools">
        <LanguagePicker />
        <ThemeButton />
        <button type="button" className="settings-button" onClick={onOpenSettings}>
          {t("Impostazioni")}
        </button>
      </div>
    </header>
  );
}
