// The tabs of the thesis settings, in the order shown. Other parts of the app
// open the dialog on one of them with openDialog("thesisSettings", { tab }).
import { t, type Labels } from "../../base/i18n";

export const SETTINGS_TABS = ["data", "page", "headers", "bibliography", "dedication", "goals", "protection", "app"] as const;
export type SettingsTab = (typeof SETTINGS_TABS)[number];

/** An unknown tab (or one from an older version) opens the first. */
export function settingsTabOf(id: string): SettingsTab {
  return (SETTINGS_TABS as readonly string[]).includes(id) ? (id as SettingsTab) : "data";
}

const TAB_LABELS: Labels<SettingsTab> = {
  data: () => t("Dati e frontespizio"),
  page: () => t("Font e pagina"),
  headers: () => t("Intestazioni"),
  bibliography: () => t("Bibliografia"),
  dedication: () => t("Dedica e ringraziamenti"),
  goals: () => t("Obiettivi"),
  protection: () => t("Protezione"),
  app: () => t("App"),
};

export function settingsTabLabel(tab: SettingsTab): string {
  return TAB_LABELS[tab]();
}
