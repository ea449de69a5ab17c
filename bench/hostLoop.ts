// The host's own watch on its main loop, around a piece of work: the longest time
// the loop went without dispatching. Only automation builds answer these commands.
import type { RunningApp } from "../e2e/desktop/app";
import { note } from "./report";

export interface LoopWatch {
  maxStallMs: number;
  samples: number;
  /** The longest piece of the host's own work on its loop (a command read or answered), and its name. */
  hostWorkMs?: number;
  hostWork?: string;
  /** The window's longest frame, from its painting's start to its end: the toolkit drawing the page. */
  frameMs?: number;
}

/** Null when this host has no loop watch yet: the work still runs, the figure is "n/a". */
export async function watchHostLoop<T>(app: RunningApp, work: () => Promise<T>): Promise<{ result: T; loop: LoopWatch | null }> {
  let watching = true;
  try {
    await app.invoke("loop_watch_start");
  } catch (error) {
    if (!/unknown command/.test(String(error))) throw error;
    watching = false;
  }
  const result = await work();
  const loop = watching ? await app.invoke<LoopWatch>("loop_watch_stop") : null;
  return { result, loop };
}

export function reportLoop(name: string, loop: LoopWatch | null): void {
  if (!loop) note(`${name}: n/a (this host has no loop_watch_start)`);
  else note(`${name}: longest stall ${loop.maxStallMs.toFixed(1)} ms (host's samples: ${loop.samples}); ${hostWork(loop)}`);
}

/** What of a stall the host's own work can explain, and what the window's frames can. */
export function hostWork(loop: LoopWatch): string {
  if (loop.hostWorkMs === undefined) return "this host does not time its own work";
  const work = `the host's own longest piece of work ${loop.hostWorkMs.toFixed(1)} ms (${loop.hostWork || "none"})`;
  return loop.frameMs === undefined ? work : `${work}; the window's longest frame ${loop.frameMs.toFixed(1)} ms`;
}
