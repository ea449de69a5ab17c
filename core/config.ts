// Every base address of an outside service lives here, so tests and local setups
// can point the whole app elsewhere from one place.

export const OPENAI_BASE_URL = "https://api.openai.com/v1";
export const LANGUAGETOOL_BASE_URL = "https://api.languagetool.org/v2";
export const LOCAL_STT_BASE_URL = "http://127.0.0.1:8080/v1";
export const CROSSREF_BASE_URL = "https://api.crossref.org";
export const OPEN_LIBRARY_BASE_URL = "https://openlibrary.org";
export const GOOGLE_BOOKS_BASE_URL = "https://www.googleapis.com";
export const OPENVERSE_BASE_URL = "https://api.openverse.org/v1";
export const ANTHROPIC_BASE_URL = "https://api.anthropic.com";
export const GEMINI_OPENAI_BASE_URL = "https://generativelanguage.googleapis.com/v1beta/openai";
export const GROQ_OPENAI_BASE_URL = "https://api.groq.com/openai/v1";
export const OPENROUTER_BASE_URL = "https://openrouter.ai/api/v1";
export const MISTRAL_BASE_URL = "https://api.mistral.ai/v1";
export const OLLAMA_BASE_URL = "http://127.0.0.1:11434/v1";
