// Every base address of an outside service lives here, so tests and local setups
// can point the whole app elsewhere from one place.

export const OPENAI_BASE_URL = "https://api.openai.com/v1";
/** The server root: the client adds "/v2/check" itself. */
export const LANGUAGETOOL_BASE_URL = "https://api.languagetool.org";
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
export const GITHUB_BASE_URL = "https://github.com";
export const GITHUB_RAW_BASE_URL = "https://raw.githubusercontent.com";
/** The community repository of Hunspell dictionaries the catalogue offers (branch main). */
export const HUNSPELL_DICTIONARIES_REPO = "wooorm/dictionaries";
/** The office suite's dictionaries repository (branch master). */
export const LIBREOFFICE_DICTIONARIES_REPO = "LibreOffice/dictionaries";
/** Wiktionary's edition of a language, by its primary subtag. */
export const WIKTIONARY_BASE_URL = "https://{lang}.wiktionary.org";
/** Where the dictionaries help sends the user to find more. */
export const LIBREOFFICE_EXTENSIONS_URL = "https://extensions.libreoffice.org/?Tags%5B%5D=50";
export const FIREFOX_DICTIONARIES_URL = "https://addons.mozilla.org/firefox/language-tools/";
/** The font service a published web-page export links to: its style-sheet host and its font-file host. */
export const WEB_FONT_CSS_BASE_URL = "https://fonts.googleapis.com";
export const WEB_FONT_FILES_BASE_URL = "https://fonts.gstatic.com";
