// Runs scenario scripts against the browser build under node: the same game code, compiled to
// WebAssembly, with the page's navigation module and content package, headless.
//   node --no-experimental-fetch tests/web/scenarios.mjs SITE_DIR SCRIPT.scn [--seed N]
// Exits as the game does: 0 when every check passed.
import fs from 'fs';
import path from 'path';
import vm from 'vm';
import {createRequire} from 'module';

const [site, script, ...rest] = process.argv.slice(2);
const recast = await import(path.resolve(site, 'recast/recast-navigation.wasm-compat.js'));
globalThis.mvRecast = await recast.default();
globalThis.require = createRequire(import.meta.url);
globalThis.__dirname = path.resolve(site);
globalThis.Module = {
  arguments: ['--content', '/content', '--headless', ...rest, '--script', `/scripts/${path.basename(script)}`],
  locateFile: (file) => path.resolve(site, file),
  // The script goes into the game's own file system before it starts.
  preRun: [() => {
    FS.mkdir('/scripts');
    FS.writeFile(`/scripts/${path.basename(script)}`, fs.readFileSync(script));
  }],
  print: (t) => console.log(t),
  printErr: (t) => console.error(t),
  onExit: (code) => process.exit(code),
};
// The build's scripts expect to run as a page's classic scripts, in the global scope.
for (const file of ['morvendale-data.js', 'morvendale.js'])
  vm.runInThisContext(fs.readFileSync(path.join(site, file), 'utf8'), {filename: file});
