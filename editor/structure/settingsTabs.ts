// The tabs of the thesis settings, in the order shown. Other parts of the app
// open the dialog on one of them with openDialog("thesisSettings", { tab }).
import { t } from "../../base/i18n";

export const SETTINGS_TABS = ["data", "page", "headers", "bibliography", "dedication", "goals", "app"] as const;
export type SettingsTab = (typeof SETTINGS_TABS)[number];

/** An unknown tab (or one from an older version) opens the first. */
export function settingsTabOf(id: string): SettingsTab {
  return (SETTINGS_TABS as readonly string[]).includes(id) ? (id as SettingsTab) : "data";
}

export function settingsTabLabel(tab: SettingsTab): string {
  switch (tab) {
    case "data":
      return t("Dati e frontespizio");
    case "page":
      return t("Font e pagina");
    case "headers":
      return t("Intestazioni");
    case "bibliography":
      return t("Bibliografia");
    case "dedication":
      return t("Dedica e ringraziamenti");
    case "goals":
      return t("Obiettivi");
    case "app":
      return t("App");
  }
}
