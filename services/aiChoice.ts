// Which AI service is configured, and which one a feature may use.
export type AiKind = "claude" | "openai";
export type AiChoice = "auto" | "claude" | "openai" | "off";

/** The settings this layer reads, at the moment of each request. */
export interface AiSettings {
  anthropicKey: string;
  openaiBaseUrl: string;
  openaiKey: string;
  openaiModel: string;
  assistantAi: string;
  realtimeSuggestions: boolean;
}

/** The address's host, or null when it is no http(s) address. */
function parsedHttp(url: string): URL | null {
  try {
    const parsed = new URL(url);
    return parsed.protocol === "http:" || parsed.protocol === "https:" ? parsed : null;
  } catch {
    return null;
  }
}

export function isLoopbackUrl(url: string): boolean {
  const host = parsedHttp(url)?.hostname;
  if (!host) return false;
  return host === "localhost" || host === "[::1]" || /^127(\.\d{1,3}){3}$/.test(host);
}

/** A key sent over plain http to another machine could be read on the way. */
export function keyWouldTravelInClear(url: string): boolean {
  const parsed = parsedHttp(url);
  return parsed !== null && parsed.protocol === "http:" && !isLoopbackUrl(url);
}

export function aiConfigured(kind: string, settings: AiSettings): boolean {
  if (kind === "claude") return settings.anthropicKey.trim() !== "";
  if (kind !== "openai") return false;
  const base = settings.openaiBaseUrl.trim();
  if (!parsedHttp(base)) return false;
  if (settings.openaiKey.trim() !== "") return true;
  // A keyless request only makes sense to a server on this computer: any service
  // elsewhere answers 401 to every one of them.
  return settings.openaiModel.trim() !== "" && isLoopbackUrl(base);
}

/** An explicit choice never falls back to the other kind: the student chose where their text goes. */
export function pickAi(choice: string, settings: AiSettings): AiKind | null {
  if (choice === "claude" || choice === "openai") return aiConfigured(choice, settings) ? choice : null;
  if (choice !== "auto") return null;
  if (aiConfigured("claude", settings)) return "claude";
  if (aiConfigured("openai", settings)) return "openai";
  return null;
}
