// The page's modules as they are, for the tests that run in Node alone.
// The modules import what the build writes from the programs' sources
// (fakten.js); here a hook hands them the same module, made from the same
// sources by the build's own step, so that no build need have run.
'use strict';
const path = require('path');
const { register } = require('node:module');
const { pathToFileURL } = require('url');

register(pathToFileURL(path.join(__dirname, 'seitenmodule_haken.mjs')));

const seitenModul = (name) => import(path.join(__dirname, '../../web', name));

module.exports = { seitenModul };
