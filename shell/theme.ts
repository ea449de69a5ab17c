import { create } from "zustand";
import { t, type Labels } from "../base/i18n";
import { readPref, writePref } from "../base/storage";

export type Theme = "system" | "light" | "dark";

export const THEME_KEY = "folium.theme";

const ORDER: readonly Theme[] = ["system", "light", "dark"];

export function parseTheme(value: string | null): Theme {
  return ORDER.includes(value as Theme) ? (value as Theme) : "system";
}

export function nextTheme(theme: Theme): Theme {
  return ORDER[(ORDER.indexOf(theme) + 1) % ORDER.length] ?? "system";
}

const THEME_LABELS: Labels<Theme> = {
  system: () => t("Tema: automatico"),
  light: () => t("Tema: chiaro"),
  dark: () => t("Tema: scuro"),
};

export function themeLabel(theme: Theme): string {
  return THEME_LABELS[theme]();
}

/** Without the attribute the style sheet follows the system's colour scheme. */
export function applyTheme(theme: Theme, root: HTMLElement = document.documentElement): void {
  if (theme === "system") root.removeAttribute("data-theme");
  else root.setAttribute("data-theme", theme);
}

export const useTheme = create<{ theme: Theme }>(() => ({ theme: "system" }));

export function startTheme(): Theme {
  const theme = parseTheme(readPref(THEME_KEY));
  applyTheme(theme);
  useTheme.setState({ theme });
  return theme;
}

export function setTheme(theme: Theme): void {
  applyTheme(theme);
  writePref(THEME_KEY, theme);
  useTheme.setState({ theme });
}
