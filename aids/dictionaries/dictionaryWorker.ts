// The dictionary worker's entry: the engine served on the worker's own port.
import { serveDictionaryEngine } from "./engineWorker";

serveDictionaryEngine(self as unknown as Parameters<typeof serveDictionaryEngine>[0], () => Date.now());
