import { LANGUAGETOOL_BASE_URL, LOCAL_STT_BASE_URL, OPENAI_BASE_URL, OPENVERSE_BASE_URL, WIKTIONARY_BASE_URL } from "../core/config";

export interface AppSettings {
  deeplKey: string;
  microsoftKey: string;
  microsoftRegion: string;
  googleKey: string;
  mymemoryEmail: string;
  anthropicKey: string;
  openaiBaseUrl: string;
  openaiKey: string;
  openaiModel: string;
  spellcheck: string;
  ltServer: string;
  ltUser: string;
  ltKey: string;
  personalWords: string[];
  customDicts: unknown[];
  assistantAi: string;
  realtimeSuggestions: boolean;
  highlightRepetitions: boolean;
  ttsEngine: string;
  ttsGender: string;
  ttsVoices: Record<string, string>;
  ttsRate: number;
  ttsPitch: number;
  ttsOpenaiVoice: string;
  sttEngine: string;
  groqKey: string;
  openaiAudioKey: string;
  backupFolder: string;
  autoBackup: boolean;
  googleRefreshToken: string;
  googleAccount: string;
  googleScopes: string;
  googleClientId: string;
  googleClientSecret: string;
  checkUpdates: boolean;
  updateSkipped: string;
  updateCheckedAt: number;
  transcribeEngine: string;
  whisperModel: string;
  assemblyaiKey: string;
  deepgramKey: string;
  sttServerUrl: string;
  sttServerKey: string;
  sttServerModel: string;
  /** The free-image catalogue's endpoint. */
  openverseUrl: string;
  /** Wiktionary's address, with "{lang}" for the edition's language. */
  wiktionaryUrl: string;
}

/** Keys written by other versions of the app are carried along untouched. */
export type SettingsRecord = AppSettings & { readonly [other: string]: unknown };

// Frozen down to the lists, since every fresh record shares them.
export const DEFAULT_SETTINGS: Readonly<AppSettings> = Object.freeze({
  deeplKey: "",
  microsoftKey: "",
  microsoftRegion: "westeurope",
  googleKey: "",
  mymemoryEmail: "",
  anthropicKey: "",
  openaiBaseUrl: OPENAI_BASE_URL,
  openaiKey: "",
  openaiModel: "",
  spellcheck: "languagetool",
  ltServer: LANGUAGETOOL_BASE_URL,
  ltUser: "",
  ltKey: "",
  personalWords: Object.freeze([]) as unknown as string[],
  customDicts: Object.freeze([]) as unknown as unknown[],
  assistantAi: "auto",
  realtimeSuggestions: true,
  highlightRepetitions: true,
  ttsEngine: "system",
  ttsGender: "female",
  ttsVoices: Object.freeze({}),
  ttsRate: 1,
  ttsPitch: 1,
  ttsOpenaiVoice: "nova",
  sttEngine: "auto",
  groqKey: "",
  openaiAudioKey: "",
  backupFolder: "",
  autoBackup: false,
  googleRefreshToken: "",
  googleAccount: "",
  googleScopes: "",
  googleClientId: "",
  googleClientSecret: "",
  checkUpdates: true,
  updateSkipped: "",
  updateCheckedAt: 0,
  transcribeEngine: "groq",
  whisperModel: "base",
  assemblyaiKey: "",
  deepgramKey: "",
  sttServerUrl: LOCAL_STT_BASE_URL,
  sttServerKey: "",
  sttServerModel: "whisper-1",
  openverseUrl: OPENVERSE_BASE_URL,
  wiktionaryUrl: WIKTIONARY_BASE_URL,
});

export function isSecretKey(key: string): boolean {
  return key.endsWith("Key") || key.endsWith("Secret") || key === "googleRefreshToken";
}

export const SECRET_KEYS: readonly string[] = Object.keys(DEFAULT_SETTINGS).filter(isSecretKey);

// Assigning these through ordinary property writes would reach the prototype chain
// of whatever object later copies the record.
const UNSAFE_KEYS = new Set(["__proto__", "constructor", "prototype"]);

export type ParsedSettings = { ok: true; value: Record<string, unknown> } | { ok: false };

/** A missing or empty file is a fresh start; anything else that is not a JSON object is unreadable. */
export function parseSettingsText(text: string | null): ParsedSettings {
  if (text === null || text.trim() === "") return { ok: true, value: {} };
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return { ok: false };
  }
  if (typeof value !== "object" || value === null || Array.isArray(value)) return { ok: false };
  return { ok: true, value: value as Record<string, unknown> };
}

function kindOf(value: unknown): string {
  if (value === null) return "null";
  return Array.isArray(value) ? "array" : typeof value;
}

function writable(value: unknown): boolean {
  // A value nested too deeply to be written back would make every later save fail.
  try {
    JSON.stringify(value);
    return true;
  } catch {
    return false;
  }
}

/**
 * Copies the keys of `record` that are safe to keep: never the prototype-related
 * names, never a value that cannot be written back, and for a known key only a
 * value of the default's kind, so later readers can trust the types.
 */
export function cleanRecord(record: Readonly<Record<string, unknown>>): Record<string, unknown> {
  const clean: Record<string, unknown> = {};
  for (const key of Object.keys(record)) {
    if (UNSAFE_KEYS.has(key)) continue;
    const value = record[key];
    if (Object.prototype.hasOwnProperty.call(DEFAULT_SETTINGS, key)) {
      if (kindOf(value) !== kindOf((DEFAULT_SETTINGS as unknown as Record<string, unknown>)[key])) continue;
    } else if (value === undefined || !writable(value)) {
      continue;
    }
    clean[key] = value;
  }
  return clean;
}

/** Defaults overlaid key by key: unknown keys survive, missing keys take their default. */
export function mergeSettings(...layers: readonly Readonly<Record<string, unknown>>[]): SettingsRecord {
  return Object.assign({}, DEFAULT_SETTINGS, ...layers.map(cleanRecord)) as SettingsRecord;
}

export function withoutSecrets(record: Readonly<Record<string, unknown>>): Record<string, unknown> {
  const open: Record<string, unknown> = {};
  for (const key of Object.keys(record)) {
    if (!isSecretKey(key) && !UNSAFE_KEYS.has(key)) open[key] = record[key];
  }
  return open;
}

/** The settings file: never a secret, except `kept` plain-text keys that were already in it. */
export function serialiseSettings(record: Readonly<Record<string, unknown>>, kept: Readonly<Record<string, unknown>> = {}): string {
  return JSON.stringify({ ...withoutSecrets(record), ...kept }, null, 2);
}
