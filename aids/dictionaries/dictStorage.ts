// Where dictionary contents live: the host's data folder on the desktop, a
// browser database otherwise. Both keep one JSON text per dictionary id.

import { ticketAddress } from "../../core/fileBridge";
import type { Invoke } from "../../core/host";

export interface DictStorage {
  read(id: string): Promise<string | null>;
  /**
   * Where a worker can fetch the content itself, once; null when none is stored. Only
   * the desktop has it: the page then never holds a dictionary's megabytes of text.
   */
  address?(id: string): Promise<string | null>;
  write(id: string, contents: string): Promise<void>;
  delete(id: string): Promise<void>;
}

export function hostDictStorage(invoke: Invoke): DictStorage {
  return {
    read: (id) => invoke("dict_read", { id }),
    address: async (id) => {
      const opened = await invoke("dict_ticket", { id });
      return opened ? ticketAddress(opened.ticket) : null;
    },
    write: async (id, contents) => void (await invoke("dict_write", { id, contents })),
    delete: async (id) => void (await invoke("dict_delete", { id })),
  };
}

const DATABASE = "folium-dictionaries";
const STORE = "data";

function request<T>(req: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error ?? new Error("indexeddb"));
  });
}

export function browserDictStorage(factory?: IDBFactory): DictStorage {
  let opening: Promise<IDBDatabase> | null = null;
  const open = () => {
    opening ??= new Promise((resolve, reject) => {
      const req = (factory ?? indexedDB).open(DATABASE, 1);
      req.onupgradeneeded = () => req.result.createObjectStore(STORE);
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error ?? new Error("indexeddb"));
    });
    return opening;
  };
  const store = async (mode: IDBTransactionMode) => (await open()).transaction(STORE, mode).objectStore(STORE);
  return {
    read: async (id) => {
      const value: unknown = await request((await store("readonly")).get(id));
      return typeof value === "string" ? value : null;
    },
    write: async (id, contents) => void (await request((await store("readwrite")).put(contents, id))),
    delete: async (id) => void (await request((await store("readwrite")).delete(id))),
  };
}
