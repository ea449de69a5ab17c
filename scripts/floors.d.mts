export const FORBIDDEN: Readonly<Record<string, readonly string[]>>;
export function importsOf(text: string): string[];
export function findViolations(root: string): string[];
