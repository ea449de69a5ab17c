import { logWarn, errorText } from "../base/log";
import { readPref, writePref } from "../base/storage";
import type { Invoke } from "./host";

// The recently opened theses, kept in the web view's local storage.

export interface RecentEntry {
  path: string;
  title: string;
  openedAt: number;
}

const KEY = "folium.recent";
const LIMIT = 8;

function isEntry(value: unknown): value is RecentEntry {
  if (typeof value !== "object" || value === null) return false;
  const v = value as Record<string, unknown>;
  return typeof v.path === "string" && v.path !== "" && typeof v.title === "string" && typeof v.openedAt === "number";
}

export function readRecent(): RecentEntry[] {
  try {
    const parsed: unknown = JSON.parse(readPref(KEY) ?? "[]");
    return Array.isArray(parsed) ? parsed.filter(isEntry).slice(0, LIMIT) : [];
  } catch {
    return [];
  }
}

function store(entries: RecentEntry[]): void {
  writePref(KEY, JSON.stringify(entries));
}

export function addRecent(path: string, title: string, now: number): void {
  store([{ path, title, openedAt: now }, ...readRecent().filter((e) => e.path !== path)].slice(0, LIMIT));
}

export function removeRecent(path: string): void {
  store(readRecent().filter((e) => e.path !== path));
}

/** The list as it can be shown: on the desktop, files that no longer exist are dropped for good. */
export async function listRecent(invoke: Invoke | null): Promise<RecentEntry[]> {
  const entries = readRecent();
  if (!invoke || entries.length === 0) return entries;
  try {
    const exists = await invoke("paths_exist", { paths: entries.map((e) => e.path) });
    const kept = entries.filter((_, i) => exists[i] === true);
    if (kept.length !== entries.length) store(kept);
    return kept;
  } catch (error) {
    logWarn("recent", errorText(error));
    return entries;
  }
}
