import { afterEach, describe, expect, it, vi } from "vitest";
import { createHostBridge } from "./host";

type Call = { foliumCall: number; cmd: string; args: Record<string, unknown> };

/** Plays the host's part: records the page's calls and posts answers the way the host does. */
function fakeHost() {
  const calls: Call[] = [];
  const record = (event: MessageEvent) => {
    if (event.data && typeof event.data.foliumCall === "number") calls.push(event.data as Call);
  };
  window.addEventListener("message", record);
  const post = (data: unknown, source: MessageEventSource | null = window) =>
    window.dispatchEvent(new MessageEvent("message", { data, source }));
  return { calls, post, stop: () => window.removeEventListener("message", record) };
}

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("host bridge", () => {
  let host: ReturnType<typeof fakeHost> | undefined;
  afterEach(() => host?.stop());

  it("sends each call with a fresh number and settles it from the matching answer", async () => {
    host = fakeHost();
    const bridge = createHostBridge(window, () => true);
    const first = bridge.invoke("settings_read");
    const second = bridge.invoke("secret_write", { key: "deeplKey", value: "x" });
    await flush();
    expect(host.calls.map((c) => c.cmd)).toEqual(["settings_read", "secret_write"]);
    expect(host.calls[0]?.args).toEqual({});
    expect(host.calls[1]?.args).toEqual({ key: "deeplKey", value: "x" });
    const [a, b] = host.calls;
    expect(a?.foliumCall).not.toBe(b?.foliumCall);

    // Answers may come back in any order.
    host.post({ foliumReply: b?.foliumCall, ok: false, error: "archivio dei segreti non disponibile: no service" });
    host.post({ foliumReply: a?.foliumCall, ok: true, value: '{"ttsRate":2}' });
    await expect(first).resolves.toBe('{"ttsRate":2}');
    await expect(second).rejects.toThrow("archivio dei segreti non disponibile: no service");
  });

  it("ignores posts from other windows, malformed posts and unknown call numbers", async () => {
    host = fakeHost();
    const bridge = createHostBridge(window, () => true);
    const answer = bridge.invoke("take_open_files");
    const events: unknown[] = [];
    bridge.listen("folium://open-files", (p) => events.push(p));
    await flush();
    const id = host.calls[0]?.foliumCall ?? -1;
    const stranger = { postMessage() {} } as unknown as MessageEventSource;

    host.post({ foliumReply: id, ok: true, value: "forged" }, stranger);
    host.post({ foliumEvent: "folium://open-files", payload: ["forged"] }, stranger);
    host.post({ foliumEvent: "folium://open-files", payload: ["no source"] }, null);
    host.post({ foliumReply: String(id), ok: true, value: "wrong shape" });
    host.post({ foliumReply: id + 1000, ok: true, value: "unknown number" });
    host.post("folium://open-files");
    host.post(null);
    host.post({ foliumReply: id, ok: true, value: 7 });

    await expect(answer).resolves.toBe(7);
    expect(events).toEqual([]);
  });

  it("delivers events to their listeners until they unsubscribe, despite a failing listener", () => {
    host = fakeHost();
    const bridge = createHostBridge(window, () => true);
    const seen: unknown[] = [];
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    bridge.listen("folium://open-files", () => {
      throw new Error("broken view");
    });
    const stop = bridge.listen("folium://open-files", (p) => seen.push(p));
    bridge.listen("folium://close-requested", () => seen.push("wrong event"));

    host.post({ foliumEvent: "folium://open-files", payload: { paths: ["/tmp/a.folium"] } });
    stop();
    host.post({ foliumEvent: "folium://open-files", payload: { paths: ["/tmp/b.folium"] } });

    expect(seen).toEqual([{ paths: ["/tmp/a.folium"] }]);
    expect(error).toHaveBeenCalled();
    error.mockRestore();
  });

  it("refuses calls outside the desktop app without posting anything", async () => {
    host = fakeHost();
    const bridge = createHostBridge(window, () => false);
    await expect(bridge.invoke("settings_read")).rejects.toThrow("Funzione disponibile solo nell’app desktop");
    await flush();
    expect(host.calls).toEqual([]);
  });
});
