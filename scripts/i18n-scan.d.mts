export const SOURCE_FOLDERS: readonly string[];
export const TABLE_LANGUAGES: readonly string[];
export function extractKeys(text: string, fileName?: string): string[];
export function scanSourceKeys(root: string): Map<string, string[]>;
export function parseTable(text: string, fileName?: string): Map<string, string>;
export function findMissing(root: string): { used: Map<string, string[]>; missing: Record<string, string[]> };
export function formatMissing(missing: Record<string, string[]>, used: Map<string, string[]>): string;
