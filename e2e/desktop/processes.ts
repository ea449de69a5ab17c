// The app's processes as the kernel sees them: who descends from the host, how much
// memory each really costs, and waiting for them to end before their home goes.
import { readdirSync, readFileSync, rmSync } from "node:fs";

interface ProcessEntry {
  pid: number;
  ppid: number;
  /** The kernel's short name (at most 15 characters: "WebKitWebProces"). */
  name: string;
}

function readEntry(pid: number): ProcessEntry | null {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    // The name is in parentheses and may itself hold spaces or parentheses.
    const open = stat.indexOf("(");
    const close = stat.lastIndexOf(")");
    const fields = stat.slice(close + 2).split(" ");
    return { pid, name: stat.slice(open + 1, close), ppid: Number(fields[1]) };
  } catch {
    return null;
  }
}

function allProcesses(): ProcessEntry[] {
  const out: ProcessEntry[] = [];
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    const entry = readEntry(Number(name));
    if (entry) out.push(entry);
  }
  return out;
}

/** The process and everything started under it (WebKit's helpers may sit below a sandbox launcher). */
export function processTree(root: number): ProcessEntry[] {
  const all = allProcesses();
  const byParent = new Map<number, ProcessEntry[]>();
  for (const p of all) byParent.set(p.ppid, [...(byParent.get(p.ppid) ?? []), p]);
  const self = all.find((p) => p.pid === root);
  if (!self) return [];
  const out = [self];
  for (let i = 0; i < out.length; i++) out.push(...(byParent.get(out[i]!.pid) ?? []));
  return out;
}

export function isRunning(pid: number): boolean {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    // A zombie has ended; only its parent has not yet read its status.
    return stat.slice(stat.lastIndexOf(")") + 2, stat.lastIndexOf(")") + 3) !== "Z";
  } catch {
    return false;
  }
}

/** A field of the process's memory summary in kB, or null when the process is gone. */
function rollupKb(pid: number, field: string): number | null {
  try {
    const m = new RegExp(`^${field}:\\s+(\\d+) kB`, "m").exec(readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"));
    return m ? Number(m[1]) : null;
  } catch {
    return null;
  }
}

/** Proportional set size in kB: shared pages split among the processes that map them, so the parts add up. */
const pssKb = (pid: number) => rollupKb(pid, "Pss");

/**
 * Pages only this process maps, in kB. Proportional sizes shrink when any other
 * program on the machine maps the same libraries (another WebKit app, a test run
 * beside the benchmark); private pages are the app's own whatever else runs.
 */
function privateKb(pid: number): number | null {
  const clean = rollupKb(pid, "Private_Clean");
  const dirty = rollupKb(pid, "Private_Dirty");
  return clean === null || dirty === null ? null : clean + dirty;
}

export interface AppMemory {
  /** Host, web and network processes together, MB. */
  totalMb: number;
  hostMb: number;
  webMb: number;
  networkMb: number;
  /** The same three processes' private pages together, MB. */
  privateMb: number;
}

/** The host process and its WebKit web and network processes. */
export function appMemory(hostPid: number): AppMemory {
  const mb = (kb: number | null) => (kb ?? 0) / 1024;
  let hostMb = 0;
  let webMb = 0;
  let networkMb = 0;
  let privateMb = 0;
  for (const p of processTree(hostPid)) {
    const counted = p.pid === hostPid || p.name.startsWith("WebKitWebProces") || p.name.startsWith("WebKitNetworkPr");
    if (counted) privateMb += mb(privateKb(p.pid));
    if (p.pid === hostPid) hostMb += mb(pssKb(p.pid));
    else if (p.name.startsWith("WebKitWebProces")) webMb += mb(pssKb(p.pid));
    else if (p.name.startsWith("WebKitNetworkPr")) networkMb += mb(pssKb(p.pid));
  }
  return { totalMb: hostMb + webMb + networkMb, hostMb, webMb, networkMb, privateMb };
}

export async function waitForExit(pids: number[], ms = 15_000): Promise<boolean> {
  const end = Date.now() + ms;
  while (pids.some(isRunning)) {
    if (Date.now() > end) return false;
    await new Promise((r) => setTimeout(r, 50));
  }
  return true;
}

/**
 * Removes a home the app ran in. Its processes must have ended first, or one of them
 * (the keyring, a WebKit helper) may still be writing into it while it goes; the
 * retries cover a last write racing the removal.
 */
export async function removeHome(dir: string, pids: number[]): Promise<void> {
  await waitForExit(pids);
  rmSync(dir, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
}

/**
 * What this benchmark process started for an app and is still running: the driver, the
 * host, WebKit's helpers, the keyring. Taken before stopping an app, to wait for them.
 */
export function startedAppProcesses(): number[] {
  return processTree(process.pid)
    .filter((p) => p.pid !== process.pid && /^(folium|WebKit|gnome-keyring|bwrap)/.test(p.name))
    .map((p) => p.pid);
}

/** The host of the one app this benchmark process is running. */
export function startedHostPid(): number {
  const host = processTree(process.pid).find((p) => p.name === "folium");
  if (!host) throw new Error("no app running under this benchmark");
  return host.pid;
}
