import { readPref, writePref } from "./storage";

export type UiLang = "it" | "en" | "de" | "es" | "zh" | "ja" | "ru" | "ar";
export type TextTable = Readonly<Record<string, string>>;
export type TextValues = Readonly<Record<string, unknown>>;

/**
 * The interface text of each value of a closed set, looked up when shown (so it
 * follows the interface language); the type makes sure no value lacks one.
 */
export type Labels<K extends string> = Readonly<Record<K, () => string>>;

export interface UiLanguage {
  id: UiLang;
  /** The language's name as the Italian interface shows it. */
  name: string;
  /** The language's name in itself, for pickers that every reader must recognise. */
  own: string;
  locale: string;
}

export const UI_LANGUAGES: readonly UiLanguage[] = [
  { id: "it", name: "Italiano", own: "Italiano", locale: "it-IT" },
  { id: "en", name: "Inglese", own: "English", locale: "en-GB" },
  { id: "de", name: "Tedesco", own: "Deutsch", locale: "de-DE" },
  { id: "es", name: "Spagnolo", own: "Español", locale: "es-ES" },
  { id: "zh", name: "Cinese", own: "中文", locale: "zh-CN" },
  { id: "ja", name: "Giapponese", own: "日本語", locale: "ja-JP" },
  { id: "ru", name: "Russo", own: "Русский", locale: "ru-RU" },
  { id: "ar", name: "Arabo", own: "العربية", locale: "ar" },
];

export const UI_LANG_KEY = "folium.uiLang";

type TableModule = { default: TextTable };

// Explicit imports keep each table in its own chunk, fetched only when chosen.
const loaders: Partial<Record<UiLang, () => Promise<TableModule>>> = {
  en: () => import("../i18n/en/index"),
  de: () => import("../i18n/de/index"),
  es: () => import("../i18n/es/index"),
  zh: () => import("../i18n/zh/index"),
  ja: () => import("../i18n/ja/index"),
  ru: () => import("../i18n/ru/index"),
  ar: () => import("../i18n/ar/index"),
};

export function isUiLang(id: unknown): id is UiLang {
  return typeof id === "string" && UI_LANGUAGES.some((l) => l.id === id);
}

/** Replaces `{name}` only where `name` has a value, so stray braces in a text survive. */
export function fillPlaceholders(text: string, values?: TextValues): string {
  if (!values) return text;
  return text.replace(/\{([^{}]+)\}/g, (whole, name: string) =>
    Object.prototype.hasOwnProperty.call(values, name) ? String(values[name]) : whole,
  );
}

export function translate(table: TextTable | undefined, key: string, values?: TextValues): string {
  const text = table && Object.prototype.hasOwnProperty.call(table, key) ? table[key] : undefined;
  return fillPlaceholders(text ?? key, values);
}

export function initialUiLanguage(stored: string | null, systemLanguage: string | undefined): UiLang {
  if (isUiLang(stored)) return stored;
  const system = (systemLanguage ?? "").slice(0, 2).toLowerCase();
  return isUiLang(system) ? system : "it";
}

export function localeOf(id: UiLang): string {
  return UI_LANGUAGES.find((l) => l.id === id)?.locale ?? "it-IT";
}

const tables = new Map<UiLang, TextTable>();
let current: UiLang = "it";

export interface UiLanguageState {
  lang: UiLang;
  /** Grows with every change, so that views can redraw every text after one. */
  version: number;
}

let state: UiLanguageState = { lang: "it", version: 0 };
const listeners = new Set<() => void>();

/** The current language; a new object after each change, the same one between changes. */
export function uiLanguageState(): UiLanguageState {
  return state;
}

/** Calls `listener` after each language change; returns the function that stops it. */
export function subscribeUiLanguage(listener: () => void): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

/**
 * Marks an interface-text key carried by an error: errors keep the Italian text and
 * are translated only when shown (`t(error.message)`), yet every key stays listable.
 */
export function msg(key: string): string {
  return key;
}

export function t(key: string, values?: TextValues): string {
  return translate(current === "it" ? undefined : tables.get(current), key, values);
}

export function uiLanguage(): UiLang {
  return current;
}

export function uiLocale(): string {
  return localeOf(current);
}

async function loadTable(id: UiLang): Promise<TextTable> {
  const known = tables.get(id);
  if (known) return known;
  const loader = loaders[id];
  const table = loader ? (await loader()).default : {};
  tables.set(id, table);
  return table;
}

function applyLanguage(id: UiLang): void {
  current = id;
  const root = document.documentElement;
  root.lang = id;
  root.dir = id === "ar" ? "rtl" : "ltr";
  state = { lang: id, version: state.version + 1 };
  for (const listener of [...listeners]) listener();
}

export async function setUiLanguage(id: UiLang): Promise<void> {
  await loadTable(id);
  applyLanguage(id);
  writePref(UI_LANG_KEY, id);
}

/**
 * Start-up choice. It is not written back, so a user who never picked a language
 * keeps following the system's language.
 */
export async function startUiLanguage(): Promise<UiLang> {
  const id = initialUiLanguage(readPref(UI_LANG_KEY), globalThis.navigator?.language);
  try {
    await loadTable(id);
  } catch (error) {
    // A table that fails to load leaves the Italian keys, which still read well.
    console.warn("[i18n] table", id, "not loaded:", error);
  }
  applyLanguage(id);
  return id;
}
