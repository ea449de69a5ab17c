// Background failures the user need not see. Callers pass a short lower-case tag
// and a detail that never carries a key, token, password or thesis text.
export function logWarn(tag: string, detail: string): void {
  console.warn(`[${tag}] ${detail}`);
}

export function logInfo(tag: string, detail: string): void {
  console.info(`[${tag}] ${detail}`);
}

export function errorText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}
