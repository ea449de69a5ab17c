// The OpenAI-compatible services a student can connect with one click. Picking one
// sets the address and the model; the key stays whatever the student typed.
import {
  GEMINI_OPENAI_BASE_URL,
  GROQ_OPENAI_BASE_URL,
  MISTRAL_BASE_URL,
  OLLAMA_BASE_URL,
  OPENAI_BASE_URL,
  OPENROUTER_BASE_URL,
} from "../core/config";
import { msg } from "../base/i18n";

export interface ProviderPreset {
  id: "gemini" | "groq" | "openrouter" | "mistral" | "ollama" | "openai";
  name: string;
  baseUrl: string;
  model: string;
  /** Where the student gets a key (for Ollama, where to download it). */
  keyPage: string;
  /** An interface-text key, translated when shown. */
  note: string;
}

export const PROVIDER_PRESETS: readonly ProviderPreset[] = [
  {
    id: "gemini",
    name: "Google Gemini",
    baseUrl: GEMINI_OPENAI_BASE_URL,
    model: "gemini-2.5-flash",
    keyPage: "https://aistudio.google.com/apikey",
    note: msg("gratuito con una chiave di Google AI Studio, con limiti giornalieri"),
  },
  {
    id: "groq",
    name: "Groq",
    baseUrl: GROQ_OPENAI_BASE_URL,
    model: "llama-3.3-70b-versatile",
    keyPage: "https://console.groq.com/keys",
    note: msg("gratuito con una chiave, molto veloce"),
  },
  {
    id: "openrouter",
    name: "OpenRouter",
    baseUrl: OPENROUTER_BASE_URL,
    model: "meta-llama/llama-3.3-70b-instruct:free",
    keyPage: "https://openrouter.ai/keys",
    note: msg("modelli gratuiti contrassegnati «:free»"),
  },
  {
    id: "mistral",
    name: "Mistral",
    baseUrl: MISTRAL_BASE_URL,
    model: "mistral-small-latest",
    keyPage: "https://console.mistral.ai/api-keys",
    note: msg("piano gratuito per sperimentare"),
  },
  {
    id: "ollama",
    name: "Ollama",
    baseUrl: OLLAMA_BASE_URL,
    model: "qwen2.5:7b",
    keyPage: "https://ollama.com/download",
    note: msg("gratis e privato: il modello gira sul tuo computer (serve installare Ollama)"),
  },
  {
    id: "openai",
    name: "OpenAI",
    baseUrl: OPENAI_BASE_URL,
    model: "gpt-4o-mini",
    keyPage: "https://platform.openai.com/api-keys",
    note: msg("a pagamento"),
  },
];

export function withoutTrailingSlash(url: string): string {
  return url.endsWith("/") ? url.slice(0, -1) : url;
}

/** The preset whose address the settings hold, if any. */
export function selectedPreset(openaiBaseUrl: string): ProviderPreset | undefined {
  const base = withoutTrailingSlash(openaiBaseUrl.trim());
  return PROVIDER_PRESETS.find((p) => p.baseUrl === base);
}
