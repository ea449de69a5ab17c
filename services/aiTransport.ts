// How requests to OpenAI-compatible services leave the app: through the host in
// the desktop app (no page policy or CORS stands in the way there), through the
// page's fetch in a plain browser.
import type { Invoke } from "../core/host";
import { AiCancelled, type HttpSend } from "./aiCall";

/** The answers here are a few kilobytes of text; a megabyte is no chat answer. */
const MAX_ANSWER_BYTES = 4 * 1024 * 1024;

export function hostSend(invoke: Invoke): HttpSend {
  return async (call, signal) => {
    // The host's request cannot be stopped from here: an aborted call stops waiting for it.
    const answer = await invoke("http_request", { ...call, maxBytes: MAX_ANSWER_BYTES });
    if (signal.aborted) throw new AiCancelled();
    return { status: answer.status, body: answer.body };
  };
}

export function fetchSend(fetchFn: typeof fetch): HttpSend {
  return async (call, signal) => {
    const response = await fetchFn(call.url, { method: call.method, headers: call.headers, body: call.body, signal });
    return { status: response.status, body: await response.text() };
  };
}
