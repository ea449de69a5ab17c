import { isRecord } from "../base/guards";
import { t } from "../base/i18n";
import type { HostCallArgs, HostCommandName, HostResult } from "./hostCommands";

// The host exposes no global object: calls, answers and events all travel as
// window messages on the page's own window, so the page needs nothing injected
// before it runs and other frames can be told apart by `event.source`.

/** A host command, checked against core/hostCommands.ts: its name, its arguments and its answer. */
export type Invoke = <N extends HostCommandName>(name: N, ...args: HostCallArgs<N>) => Promise<HostResult<N>>;
/** A call as it crosses the channel, unchecked. */
export type RawInvoke = (name: string, args: Record<string, unknown>) => Promise<unknown>;
export type Listen = (event: string, fn: (payload: unknown) => void) => () => void;

export interface HostBridge {
  invoke: Invoke;
  listen: Listen;
}

interface Pending {
  resolve: (value: unknown) => void;
  reject: (error: Error) => void;
}

export function createHostBridge(win: Window, available: () => boolean): HostBridge {
  let lastCall = 0;
  const pending = new Map<number, Pending>();
  const listeners = new Map<string, Set<(payload: unknown) => void>>();
  let attached = false;

  function onMessage(event: MessageEvent): void {
    if (event.source !== win) return;
    const data: unknown = event.data;
    if (!isRecord(data)) return;
    if (typeof data.foliumReply === "number" && typeof data.ok === "boolean") {
      const call = pending.get(data.foliumReply);
      if (!call) return;
      pending.delete(data.foliumReply);
      if (data.ok) call.resolve(data.value ?? null);
      else call.reject(new Error(typeof data.error === "string" ? data.error : String(data.error)));
    } else if (typeof data.foliumEvent === "string" && data.foliumEvent.startsWith("folium://")) {
      const fns = listeners.get(data.foliumEvent);
      if (!fns) return;
      for (const fn of [...fns]) {
        // One faulty listener must not keep the others from hearing the event.
        try {
          fn(data.payload ?? null);
        } catch (error) {
          console.error("[host] listener of", data.foliumEvent, "failed:", error);
        }
      }
    }
  }

  function attach(): void {
    if (attached) return;
    attached = true;
    win.addEventListener("message", onMessage);
  }

  const send: RawInvoke = (name, args) => {
    if (!available()) {
      return Promise.reject(new Error(t("Funzione disponibile solo nell’app desktop")));
    }
    attach();
    lastCall += 1;
    const id = lastCall;
    return new Promise((resolve, reject) => {
      pending.set(id, { resolve, reject });
      win.postMessage({ foliumCall: id, cmd: name, args }, "*");
    });
  };

  const listen: Listen = (event, fn) => {
    attach();
    let fns = listeners.get(event);
    if (!fns) {
      fns = new Set();
      listeners.set(event, fns);
    }
    fns.add(fn);
    return () => {
      fns.delete(fn);
    };
  };

  return { invoke: typedInvoke(send), listen };
}

/**
 * The typed face of an unchecked call. The host checks every argument again on
 * its side; tests use this to stand in for the host.
 */
export function typedInvoke(raw: RawInvoke): Invoke {
  return ((name: string, args: Record<string, unknown> = {}) => raw(name, args)) as Invoke;
}

export function hasHost(): boolean {
  return typeof location !== "undefined" && location.protocol === "app:";
}

// globalThis rather than window, so logic that imports this module also loads under Node
// (tools and tests); the bridge only touches it once a command is sent.
const bridge = createHostBridge(globalThis as unknown as Window, hasHost);

export const invoke: Invoke = bridge.invoke;
export const listen: Listen = bridge.listen;
